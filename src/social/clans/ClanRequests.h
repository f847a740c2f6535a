/*
 * Defines the bodies of the clan requests and ties each to its RequestID through an alias of
 * KGHttpRequest. A RECORD lists the fields that belong to the body, so a new member has to be
 * added there too. The flows fill these structs by position, so the order of the members is part
 * of their contract: two strings swapped here would still compile and send each value under the
 * wrong name. Server holds the number of the player's world.
 */
#pragma once

#include "framework/http/KGHttpRequest.h"
#include "social/clans/ClanData.h"

#include <optional>

// Names only the world, with no clan or player. It stands outside the Clans namespace, so its
// alias spells out KGInfrastructure.
struct GetClanRequestPayload {
    int Server = 0;

    RECORD(GetClanRequestPayload, FIELD(Server));
};
using GetClanRequest = KGInfrastructure::KGHttpRequest<KGInfrastructure::RequestID::GetClans, GetClanRequestPayload>;

namespace Clans {

// The widest of the bodies: CreateClan passes all eight values in this order.
struct CreateClanRequestPayload {
    int Server = 0;
    std::string Name;
    std::string Description;
    // The sprite's name, such as ClanBadge1, and not its number; CreateClan converts it with
    // NameOf.
    std::string Icon;
    int LevelRequire = 0;
    bool IsOpen = false;
    std::string UserId;
    // The id under which ClanData lists its leader and members, sent along with UserId because the
    // founder becomes part of such a list.
    std::string HashUserId;

    RECORD(CreateClanRequestPayload, FIELD(Server), FIELD(Name), FIELD(Description), FIELD(Icon), FIELD(LevelRequire),
        FIELD(IsOpen), FIELD(UserId), FIELD(HashUserId));
};
using CreateClanRequest = KGHttpRequest<RequestID::CreateClan, CreateClanRequestPayload>;

// Joining an open clan and applying to a closed one say the same.
struct JoinClanRequestPayload {
    int Server = 0;
    std::string ClanName;
    // The level the player has when the request is made.
    int PlayerLevel = 0;
    std::string UserId;

    RECORD(JoinClanRequestPayload, FIELD(Server), FIELD(ClanName), FIELD(PlayerLevel), FIELD(UserId));
};
using ApplyToClanRequestPayload = JoinClanRequestPayload;
using JoinClanRequest = KGHttpRequest<RequestID::JoinClan, JoinClanRequestPayload>;
using ApplyToClanRequest = KGHttpRequest<RequestID::ApplyToClan, ApplyToClanRequestPayload>;

// Sent by LeaveClan when the player is the only member left.
struct DeleteClanRequestPayload {
    int Server = 0;
    std::string ClanName;
    std::string UserId;

    RECORD(DeleteClanRequestPayload, FIELD(Server), FIELD(ClanName), FIELD(UserId));
};
using DeleteClanRequest = KGHttpRequest<RequestID::DeleteClan, DeleteClanRequestPayload>;

// Names no clan, only the player who goes. Used while other members remain.
struct LeaveClanRequestPayload {
    int Server = 0;
    std::string UserId;

    RECORD(LeaveClanRequestPayload, FIELD(Server), FIELD(UserId));
};
using LeaveClanRequest = KGHttpRequest<RequestID::LeaveClan, LeaveClanRequestPayload>;

struct UpgradeClanAbilityRequestPayload {
    int Server = 0;
    std::string ClanName;
    std::string UserId;
    // Sent with the level it has now, so the two fields must describe the same ability.
    ClanAbilityType AbilityType{};
    int CurrentLevel = 0; // Before the upgrade.

    RECORD(UpgradeClanAbilityRequestPayload, FIELD(Server), FIELD(ClanName), FIELD(UserId), FIELD(AbilityType),
        FIELD(CurrentLevel));
};
using UpgradeClanAbilityRequest = KGHttpRequest<RequestID::UpgradeClanAbility, UpgradeClanAbilityRequestPayload>;

struct AddClanXPRequestPayload {
    int Server = 0;
    std::string ClanName;
    std::string UserId;
    // The amount to add, not the new total.
    int XP = 0;

    RECORD(AddClanXPRequestPayload, FIELD(Server), FIELD(ClanName), FIELD(UserId), FIELD(XP));
};
using AddClanXPRequest = KGHttpRequest<RequestID::AddClanXP, AddClanXPRequestPayload>;

// What an officer does to a member or an applicant, named by his hash id.
struct ClanTargetRequestPayload {
    int Server = 0;
    std::string ClanName;
    std::string UserId;
    // Another kind of id than UserId: the flows fill that one from the sender's userId, and this
    // one with a hash id as found in the clan's lists.
    std::string TargetUserId;

    RECORD(ClanTargetRequestPayload, FIELD(Server), FIELD(ClanName), FIELD(UserId), FIELD(TargetUserId));
};
using AcceptClanApplicationRequestPayload = ClanTargetRequestPayload;
using DeclineClanApplicationRequestPayload = ClanTargetRequestPayload;
using KickPlayerFromClanRequestPayload = ClanTargetRequestPayload;
using PromoteToClanCoLeaderRequestPayload = ClanTargetRequestPayload;
using PromoteToClanLeaderRequestPayload = ClanTargetRequestPayload;
using DemoteClanCoLeaderRequestPayload = ClanTargetRequestPayload;
using AcceptClanApplicationRequest = KGHttpRequest<RequestID::AcceptClanApplication, ClanTargetRequestPayload>;
using DeclineClanApplicationRequest = KGHttpRequest<RequestID::DeclineClanApplication, ClanTargetRequestPayload>;
using KickPlayerFromClanRequest = KGHttpRequest<RequestID::KickPlayerFromClan, ClanTargetRequestPayload>;
using PromoteToClanCoLeaderRequest = KGHttpRequest<RequestID::PromoteToClanCoLeader, ClanTargetRequestPayload>;
using PromoteToClanLeaderRequest = KGHttpRequest<RequestID::PromoteToClanLeader, ClanTargetRequestPayload>;
using DemoteClanCoLeaderRequest = KGHttpRequest<RequestID::DemoteClanCoLeader, ClanTargetRequestPayload>;

// Carries all three settings: the one that changes, and the other two as they are.
struct SetClanRequirementsRequestPayload {
    int Server = 0;
    std::string ClanName;
    std::optional<std::string> Description; // Null while it was never set.
    std::string UserId;
    // Whoever changes just one setting must copy this and the others from the current clan. Left
    // at their defaults, they would ask for level 0 and a closed clan.
    int LevelRequire = 0;
    bool IsOpen = false;

    RECORD(SetClanRequirementsRequestPayload, FIELD(Server), FIELD(ClanName), FIELD(Description), FIELD(UserId),
        FIELD(LevelRequire), FIELD(IsOpen));
};
using SetClanRequirementsRequest = KGHttpRequest<RequestID::SetClanRequirements, SetClanRequirementsRequestPayload>;

// Carries neither a player nor a price: RankUp takes the payment on the player's side and returns
// it on a refusal.
struct RankUpClanRequestPayload {
    int Server = 0;
    std::string ClanName;

    RECORD(RankUpClanRequestPayload, FIELD(Server), FIELD(ClanName));
};
using RankUpClanRequest = KGHttpRequest<RequestID::RankUpClan, RankUpClanRequestPayload>;

} // namespace Clans
