#include "social/clans/ClanService.h"

#include "player/accounts/UserService.h"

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

} // namespace Clans
