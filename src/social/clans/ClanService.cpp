/*
 * Keeps the current world's table of clans and answers questions about it: who is in which clan,
 * ranks, levels, stars and ability points. FetchClans brings the table from the backend, and
 * RefreshData rebuilds the maps and the sorted list from it in one go, so they agree with each
 * other. Logging in empties the table and fetches again. The world is noted before a request and
 * compared after it, so that a late answer can't fill the table of another world.
 */
#include "social/clans/ClanService.h"

#include "framework/http/KGHttpService.h"
#include "framework/time/WorldTimeService.h"
#include "player/accounts/UserService.h"
#include "player/record/KGPlayer.h"
#include "player/record/ProfileNamespace.h"
#include "player/worlds/WorldsSignals.h"
#include "progression/levels/LevelNamespace.h"
#include "social/clans/ClanRequests.h"
#include "social/clans/ClanSignals.h"
#include "social/clans/view/ClanView.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/home/HomeSignals.h"

#include <algorithm>
#include <cmath>

namespace Clans {

ClanService::ClanService() = default;

ClanService::ClanService(ClanView& view) : _view(view) {}

// The widgets send signals instead of calling the service. The four member actions carry the hash
// id of the member, which becomes the flow's targetUserId.
void ClanService::Initialize()
{
    Subscribe<HomeModeChangedSignal>(&ClanService::OnHomeModeChanged);
    Subscribe<PlayerLoggedInSignal>(&ClanService::OnPlayerLoggedIn);
    Subscribe<WorldsScreenOpenedSignal>(&ClanService::OnWorldLeft);
    Subscribe<ClanBadgeSelectedSignal>(&ClanService::OnClanBadgeSelected);
    Subscribe<ClanAbilityUpgradeSignal>(&ClanService::UpgradeAbility);
    Subscribe<KickMemberClickedSignal>(&ClanService::KickPlayerFromClan);
    Subscribe<DemoteCoLeaderClickedSignal>(&ClanService::DemoteCoLeader);
    Subscribe<PromoteToLeaderClickedSignal>(&ClanService::ChangeLeader);
    Subscribe<PromoteToCoLeaderClickedSignal>(&ClanService::PromoteToCoLeader);
}

// --- The table

std::shared_ptr<const ClanData> ClanService::GetPlayerClanData(std::string_view hashId) const
{
    const std::string* name = _playersClanMap.Find(hashId);
    return name ? _clansMap.GetOr(*name) : nullptr;
}

std::shared_ptr<const ClanData> ClanService::GetMyClan() const
{
    // Nobody is logged in while userData is null, and User() is not asked for then.
    return _userService->userData ? GetPlayerClanData(_userService->User().hashUserId) : nullptr;
}

int ClanService::GetClanRank(std::string_view clanName) const
{
    return _clanNameToRankMap.At(clanName);
}

std::shared_ptr<const ClanData> ClanService::GetClanByRank(int rank) const
{
    // Rank 1 is index 0. A rank of 0 turns into a huge index, so at() throws for it as it does for
    // a rank past the end.
    return _clansMap.At(_sortedClans.at(std::size_t(rank - 1)));
}

std::shared_ptr<const ClanData> ClanService::GetFilterClanByRank(int rank) const
{
    // Under a search the rank is the row in the result, not the place in the table: if clans 3 and
    // 8 were found, rank 2 gives clan 8.
    return _sortedClansByKey ? _clansMap.At(_sortedClansByKey->at(std::size_t(rank - 1))) : GetClanByRank(rank);
}

int ClanService::GetAmountOfFilteredClans() const
{
    return _sortedClansByKey ? int(_sortedClansByKey->size()) : GetAmountOfClans();
}

std::pair<int, std::int64_t> ClanService::CalculateClanLevel(std::int64_t exp) const
{
    const float base = float(Configuration.expBase);
    std::int64_t need = std::max<std::int64_t>(std::int64_t(base), 1);
    int level = 1;
    // Pays for one level after another. With expBase 100 and expFactor 1 the levels need 100, 200,
    // 300: 350 leaves 250, then 50, and gives level 3 with 50. Exactly 100 is still level 1, as a
    // full level only ends with the next point. A need of at least 1 makes the loop come to an
    // end.
    while (need < exp) {
        ++level;
        exp -= need;
        need = GetExpToLevelUp(level);
    }
    return {level, exp};
}

std::int64_t ClanService::GetExpToLevelUp(int level) const
{
    // The fraction is dropped: level 2 with factor 1.5 and base 100 needs 282.
    const float need = std::pow(float(level), Configuration.expFactor) * float(Configuration.expBase);
    return std::max<std::int64_t>(std::int64_t(need), 1);
}

int ClanService::GetActiveStars(std::string_view clanName) const
{
    return _clansMap.At(clanName)->CountActiveStars(_worldTimeService->GetServerTimestamp());
}

std::int64_t ClanService::GetStarEndTimestamp(int index) const
{
    const auto clan = GetMyClan();
    const std::int64_t now = _worldTimeService->GetServerTimestamp();
    std::vector<std::int64_t> active;
    // Expired stars are left out before counting: with ends 50, 200, 300 at time 100, index 0
    // gives 200 and index 2 throws.
    if (clan)
        std::ranges::copy_if(clan->RanksTimestamp, std::back_inserter(active),
            [now](std::int64_t end) { return end > now; });
    return active.at(std::size_t(index));
}

int ClanService::GetAbilityPoints(const ClanData& clan) const
{
    int points = 5 * CalculateClanLevel(clan.XP).first;
    // Level 1 costs nothing, each further level its ability's Price. A clan of level 4 with one
    // ability at level 3 and price 2 has 20 - 4 = 16 points left.
    for (const ClanAbilityType type : ValuesOf<ClanAbilityType>())
        points += Configuration.Ability(type).Price * (1 - clan.Abilities.LevelOf(type));
    return points;
}

void ClanService::RefreshData(const ClanResponseData& response)
{
    _clansMap.clear();
    for (const auto& [name, clan] : response.Teams)
        _clansMap.Set(name, std::make_shared<const ClanData>(clan));
    _sortedClans = _clansMap.Keys();
    // Needs the filled map, since the order is read from it. Clans with equal experience keep the
    // order of the keys and still get ranks of their own: 50, 90, 50 for A, B, C rank as B 1, A 2,
    // C 3.
    std::ranges::stable_sort(_sortedClans, std::greater{},
        [this](const std::string& name) { return _clansMap.At(name)->XP; });
    _clanNameToRankMap.clear();
    for (std::size_t index = 0; index < _sortedClans.size(); ++index)
        _clanNameToRankMap.Set(_sortedClans[index], int(index + 1));
    _playersClanMap = response.Players;
    // A found clan that is gone from the new table would make GetFilterClanByRank throw. New clans
    // join the result with the next search.
    if (_sortedClansByKey)
        std::erase_if(*_sortedClansByKey, [this](const std::string& name) { return !_clansMap.Contains(name); });
}

// --- Who asks, and the table from the backend

ClanService::Identity ClanService::Me() const
{
    const auto& profile = Player()->GetNamespace<ProfileNamespace>();
    return {profile.Server(), profile.UserId(), _userService->User().hashUserId,
        Player()->GetNamespace<Levels::LevelNamespace>().Level()};
}

// An answer that comes after the player has left for another world belongs to that world, not to this one.
bool ClanService::IsStale(int world) const
{
    return !Player() || Player()->GetNamespace<ProfileNamespace>().Server() != world;
}

void ClanService::OnWorldLeft()
{
    // Ends the wait for player data; the table itself stays until the next login empties it.
    _opening.Renew();
}

void ClanService::OnPlayerLoggedIn()
{
    // An empty answer clears the table, so the last world's clans don't show while the new ones
    // are on their way.
    RefreshData({});
    // RefreshData merely prunes a search, and an empty result left behind would go on hiding the
    // new world's clans.
    _sortedClansByKey.reset();
    FetchClans().Forget();
    _featureUnlockService->Register({.Name = "Clans",
        .Description = "Join or create a clan to team up with other players and grow stronger together.",
        .State = KGGameState::Lobby,
        .Sprite = GameSprite::ClanBadge,
        .Condition = Configuration.condition});
}

Task<> ClanService::FetchClans()
{
    // Makes an opening wait for this answer and not settle for the table it already has.
    _isAvailable = false;
    const int world = Player()->GetNamespace<ProfileNamespace>().Server();
    // An answer that can't be read counts as a world without clans, as every unreadable answer does: asked for again,
    // it would come the same, and keep the clan tab behind its transition for good. The next opening asks again.
    const std::string answer = co_await _httpService->PostUntilSuccess(GetClanRequest({.Server = world}));
    // Leaves the table and the flag alone, as both now belong to the other world.
    if (IsStale(world))
        co_return;
    RefreshData(KGJsonConvert::DeserializeObject<ClanResponseData>(answer));
    _isAvailable = true;
}

} // namespace Clans
