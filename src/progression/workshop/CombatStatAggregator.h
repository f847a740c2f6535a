#pragma once

#include "framework/services/ServiceLocator.h"

namespace KGInfrastructure {
class KGPlayer;
}
namespace Clans {
class ClanService;
}
namespace Eggs {
class CollectionService;
}
namespace SkillsTree {
class SkillsTreeService;
}
namespace VIP {
class VipService;
}

namespace Workshop {

// The only writer of the nine combat stats in DuelsNamespace. It works them out afresh from every source of bonuses,
// so a feature that gives one only changes its own data, and a bonus that ends is gone on the next frame.
class CombatStatAggregator {
public:
    // In percentage points, to the drops of both gold and experience.
    static constexpr double PremiumDropBonus = 100;
    static constexpr double ClanStarDropBonus = 10;

    // The service whose injection fills this object's fields too.
    explicit CombatStatAggregator(ServiceClient* owner);

    // Allocates nothing and raises no signal. `now` is the server's time in Unix milliseconds.
    void Recompute(KGPlayer& player, std::int64_t now) const;

private:
    class Totals;

    void AddEggs(Totals& totals) const;
    void AddSkills(Totals& totals) const;
    void AddVIP(Totals& totals) const;
    void AddClan(Totals& totals, std::int64_t now) const;

    Injected<Eggs::CollectionService> _collectionService;
    Injected<SkillsTree::SkillsTreeService> _skillsTreeService;
    Injected<VIP::VipService> _vipService;
    Injected<Clans::ClanService> _clanService;
};

} // namespace Workshop
