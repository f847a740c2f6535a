#pragma once

#include "framework/services/KGService.h"
#include "player/accounts/UserData.h"

namespace KGInfrastructure {

struct UserConfiguration : Configuration {
    RECORD(UserConfiguration);
};

// Holds the account record from the log-in until the game closes.
class UserService : public KGService<UserConfiguration> {
public:
    // The record, for whoever runs after the log-in. Throws before it.
    UserData& User() { return userData.value(); }
    const UserData& User() const { return userData.value(); }

    // Posts the whole record once. What fails to arrive goes with the next save.
    Task<> SaveUserData();

    // Records a tutorial as shown, and saves.
    void MarkTutorial(Tutorials::TutorialId id);
    bool IsTutorialAlreadyShowed(Tutorials::TutorialId id) const;

    // None until the log-in.
    std::optional<UserData> userData;
};

} // namespace KGInfrastructure
