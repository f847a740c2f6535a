#pragma once

#include "framework/services/KGService.h"
#include "ui/View.h"

namespace Social {
class SocialService;
}

namespace KGInfrastructure {

class PopUpService;

struct VersionConfiguration : Configuration {
    int versionListenerInterval = 0; // Seconds.

    RECORD(VersionConfiguration, REMOTE_FIELD_AS(versionListenerInterval, "VersionListenerInterval"));
};

// Once the game has loaded, asks at intervals whether this version may still be played, and puts up the new-version
// notice when it may not.
class VersionService : public KGService<VersionConfiguration> {
public:
    // The texts are given the version label.
    explicit VersionService(std::vector<Ref<Text>> labels) : gameVersion(std::move(labels)) {}

    void Initialize() override;

    // The label, for a view that is made later.
    static std::string VersionLabel();

    Task<bool> CheckValidation();

private:
    Task<> StartListener();

    Injected<Social::SocialService> _socialService{this};
    Injected<PopUpService> _popUpService{this};
    std::vector<Ref<Text>> gameVersion;
    bool _listenerAlreadyInitialized = false;
};

} // namespace KGInfrastructure
