#include "social/clans/ClanService.h"

#include "framework/http/KGHttpService.h"
#include "player/accounts/UserService.h"
#include "player/analytics/AnalyticsService.h"
#include "player/record/KGPlayer.h"
#include "player/record/ProfileNamespace.h"
#include "social/clans/ClanRequests.h"

namespace Clans {

std::shared_ptr<const ClanData> ClanService::GetPlayerClanData(std::string_view hashId) const
{
    const std::string* name = _playersClanMap.Find(hashId);
    return name ? _clansMap.GetOr(*name) : nullptr;
}

std::shared_ptr<const ClanData> ClanService::GetMyClan() const
{
    return GetPlayerClanData(_userService->User().hashUserId);
}

void ClanService::RefreshData(const ClanResponseData& response)
{
    _playersClanMap = response.Players;
    _clansMap.clear();
    for (const auto& [name, clan] : response.Teams)
        _clansMap.Set(name, std::make_shared<const ClanData>(clan));
}

Task<> ClanService::AddClanXP(int xp)
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const auto& profile = Player()->GetNamespace<ProfileNamespace>();
    co_await _httpService->Post(AddClanXPRequest({profile.Server(), clan->Name, profile.UserId(), xp}));
    _analyticsService->Send(AnalyticEvent::ClanAction, {{"action", "added_clan_xp"}, {"clan_xp_added", xp}});
}

} // namespace Clans
