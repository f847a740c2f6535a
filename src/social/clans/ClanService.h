#pragma once

#include "base/OrderedMap.h"
#include "framework/services/KGService.h"
#include "social/clans/ClanConfiguration.h"

namespace KGInfrastructure {
class AnalyticsService;
class UserService;
} // namespace KGInfrastructure

namespace Clans {

// The clans of the current world, and who is in which.
class ClanService : public KGService<ClanConfiguration> {
public:
    // Null for a player without a clan, and for everyone until the table of clans has arrived.
    std::shared_ptr<const ClanData> GetPlayerClanData(std::string_view hashId) const;
    std::shared_ptr<const ClanData> GetMyClan() const;

    // Replaces the whole table.
    void RefreshData(const ClanResponseData& response);

    // Gives the player's clan experience, if there is one. It shows after the next fetch.
    Task<> AddClanXP(int xp);

private:
    Injected<UserService> _userService{this};
    Injected<AnalyticsService> _analyticsService{this};
    OrderedMap<std::string, std::string> _playersClanMap; // The clan's name, by hash id.
    OrderedMap<std::string, std::shared_ptr<const ClanData>> _clansMap;
};

} // namespace Clans
