#pragma once

#include "framework/services/KGService.h"
#include "player/realtime/RealtimeDatabase.h"

namespace KGInfrastructure {

// Where the realtime database answers. The backend hands out its own address.
struct FirebaseConfiguration : Configuration {
    std::string DatabaseUrl;

    RECORD(FirebaseConfiguration, REMOTE_FIELD(DatabaseUrl));
};

#define DEPENDENCY_STATUS_VALUES(X) X(Available) X(Unavailable)
NAMED_ENUM(DependencyStatus, DEPENDENCY_STATUS_VALUES);

// Holds the start back until the realtime database's client has checked that it has what it needs. The game starts
// whatever the answer is; the features that use the database then fail on their own.
class FirebaseService : public KGService<FirebaseConfiguration>, public IBlockerService {
public:
    using DependencyCheck = std::function<Task<DependencyStatus>()>;

    // A client that speaks plain HTTP, as the desktop's does, depends on nothing and needs no check.
    explicit FirebaseService(DependencyCheck checkDependencies = {});

    void Initialize() override;
    bool IsReady() const override { return _isInitialized; }

    // The node at `path`, such as "Servers/1/PirateFlags". Each segment is checked: build paths from outside input
    // with DatabaseReference::Child, never by formatting them into the text.
    DatabaseReference GetReference(std::string_view path = {}) const;

private:
    Task<> InitFirebase();
    void FollowConfiguration();
    void LogUnresolved(std::string_view reason) const;

    DependencyCheck _checkDependencies;
    bool _isInitialized = false;
    std::shared_ptr<RealtimeClient> _client;
};

} // namespace KGInfrastructure
