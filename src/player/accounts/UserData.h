#pragma once

#include "base/OrderedMap.h"
#include "framework/Prelude.h"
#include "shell/tutorials/TutorialId.h"

#include <vector>

namespace KGInfrastructure {

// The account record: one for each log-in identity, shared by all worlds.
struct UserData {
    std::string ToString() const;

    // The account's id on the backend, and the one by which other players know it.
    std::string id;
    std::string hashUserId;

    // A world that is listed has a player of this account.
    OrderedMap<int, std::string> playerNameByWorldNumberMap;

    std::vector<Tutorials::TutorialId> alreadyShowedTutorialIds;
    int lastPlayedWorldNumber = 0;

    // How often a world has been entered.
    int totalSessions = 0;

    bool alreadyRated = false;

    // The backend created the account at this log-in.
    bool newUser = false;

    RECORD(UserData, FIELD(id), FIELD(hashUserId), FIELD(playerNameByWorldNumberMap), FIELD(alreadyShowedTutorialIds),
        FIELD(lastPlayedWorldNumber), FIELD(totalSessions), FIELD(alreadyRated), FIELD(newUser));
};

} // namespace KGInfrastructure
