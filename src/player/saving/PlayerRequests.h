#pragma once

#include "framework/http/KGHttpRequest.h"
#include "framework/time/KGDate.h"
#include "player/record/KGPlayer.h"

// The requests that move a player's record. `UserID` and `UserId` are both the account's id.
namespace KGInfrastructure {

// The record travels as text. The answer is the version of the backend's configuration.
struct SavePlayerDataRequestPayload {
    std::string PlayerData;

    RECORD(SavePlayerDataRequestPayload, FIELD(PlayerData));
};
using SavePlayerDataRequest = KGHttpRequest<RequestID::SavePlayerData, SavePlayerDataRequestPayload>;

// The answer is the record. Await OfflineBufferService::WaitForRepost first, or it may be an outdated one.
struct LoadPlayerDataRequestPayload {
    std::string UserID;
    int Server = 0;

    RECORD(LoadPlayerDataRequestPayload, FIELD(UserID), FIELD(Server));
};
using LoadPlayerDataRequest = KGHttpRequest<RequestID::LoadPlayerData, LoadPlayerDataRequestPayload>;

struct CreatePlayerRequestPayload {
    std::string UserId;
    int Server = 0;
    std::int64_t ServerTimestamp = 0;
    KGDate CreatedDate;

    RECORD(CreatePlayerRequestPayload, FIELD(UserId), FIELD(Server), FIELD(ServerTimestamp), FIELD(CreatedDate));
};
using CreatePlayerRequest = KGHttpRequest<RequestID::CreatePlayer, CreatePlayerRequestPayload>;

#define KG_REQUEST_STATUS_VALUES(X) X(Succeed) X(Failed)
NAMED_ENUM(KGRequestStatus, KG_REQUEST_STATUS_VALUES);

struct CreatePlayerResponsePayload {
    KGRequestStatus Status{};
    std::shared_ptr<KGPlayer> Data;

    RECORD(CreatePlayerResponsePayload, FIELD(Status), FIELD(Data));
};

struct SavePlayerNameRequestPayload {
    std::string UserID;
    int Server = 0;
    std::string CurrentName;
    std::string NewName;

    RECORD(SavePlayerNameRequestPayload, FIELD(UserID), FIELD(Server), FIELD(CurrentName), FIELD(NewName));
};
using SavePlayerNameRequest = KGHttpRequest<RequestID::SavePlayerName, SavePlayerNameRequestPayload>;

} // namespace KGInfrastructure
