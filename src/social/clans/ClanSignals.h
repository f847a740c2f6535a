#pragma once

#include "framework/signals/Signal.h"
#include "social/clans/ClanData.h"

namespace Clans {

// The leader's upgrade button of an ability.
struct ClanAbilityUpgradeSignal : Signal<ClanAbilityType> {};

// A badge of the creation panel was tapped; every badge marks itself when it is the one.
struct ClanBadgeSelectedSignal : Signal<GameSprite> {};

// A member row opens its tooltip, and every other one closes its own. The payload is the row.
struct ClanMemberTooltipOpened : Signal<const Node*> {};

// The member tooltip's actions, with the member's hash id.
struct KickMemberClickedSignal : Signal<std::string> {};
struct PromoteToCoLeaderClickedSignal : Signal<std::string> {};
struct PromoteToLeaderClickedSignal : Signal<std::string> {};
struct DemoteCoLeaderClickedSignal : Signal<std::string> {};

// The clan has gained a star. Nothing listens yet.
struct ClanRankUpSignal : Signal<> {};

} // namespace Clans
