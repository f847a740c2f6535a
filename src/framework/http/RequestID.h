#pragma once

#include "base/Enum.h"

namespace KGInfrastructure {

// Everything that the game can ask of the backend. The name is what is sent.
// clang-format off
#define REQUEST_ID_VALUES(X) \
    X(Authenticate) X(CreatePlayer) X(SaveUserData) X(SavePlayerData) X(LoadPlayerData) X(SavePlayerName) \
    X(VersionValidation) X(GetGameConfiguration) X(GetServerStatus) \
    X(GetMailBox) X(ClaimedMail) X(InsertNewMail) X(DeleteMail) \
    X(GetPlayersMetadata) X(DeleteAccount) X(SendAnalytics) X(AttackServerBoss) \
    X(GetClans) X(CreateClan) X(JoinClan) X(DeleteClan) X(LeaveClan) X(UpgradeClanAbility) X(AddClanXP) \
    X(AcceptClanApplication) X(DeclineClanApplication) X(KickPlayerFromClan) X(PromoteToClanCoLeader) \
    X(SetClanRequirements) X(RankUpClan) X(PromoteToClanLeader) X(DemoteClanCoLeader) X(ApplyToClan) \
    X(GetLiveOpsData) X(LinkUser) X(GetLinkCode) \
    X(GetLiveOpCurrency) X(GetLiveOpGlobalCurrency) X(AddLiveOpCurrency) X(RemoveLiveOpCurrency)
// clang-format on
NAMED_ENUM(RequestID, REQUEST_ID_VALUES);

} // namespace KGInfrastructure
