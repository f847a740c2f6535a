/*
 * Measures how long one tick of the workshop takes, and how many allocations it makes, for a
 * player with every bonus switched on. Building the player starts a scripted game, then writes
 * equipment, potions, skills, VIP and clan straight into the services' data. That set-up runs
 * once, outside the loop, so neither figure includes it. The loop replays the same timestamp, and
 * the mean time and the allocations per pass go to the budgets that are printed after the
 * benchmark table.
 */
#include "framework/time/WorldTimeService.h"
#include "player/accounts/UserService.h"
#include "playtest/Script.h"
#include "progression/equipment/EquipmentsService.h"
#include "progression/skillstree/SkillsTreeService.h"
#include "progression/vip/VipService.h"
#include "progression/workshop/WorkshopService.h"
#include "social/clans/ClanService.h"
#include "support/Allocations.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>

namespace Workshop {
namespace {

// A player who owns every source of bonuses: a piece in each slot, a potion of each kind, every skill at its top, the
// highest VIP level, the membership and a clan with running stars.
struct EverythingOwned {
    EverythingOwned()
    {
        game.Start();
        script.Run("include common/home.inc", "bench", Platform::DefaultAssetsFolder() + "/../play");
        auto& equipment = ServiceLocator::Get<Equipments::EquipmentsService>();
        const std::int64_t now = ServiceLocator::Get<WorldTimeService>().GetServerTimestamp();
        for (const auto& entry : equipment.Configuration.GameEquipments) {
            auto& worn = equipment.Data().EquippedItems;
            // The first configured entry of a type is worn, and later entries of that type are
            // passed over, as are types that the script has already put on. Pieces already worn
            // keep their level and stars.
            if (std::ranges::count(worn, entry.Type, &Equipments::EquipmentInfoData::Type) == 0) {
                worn.push_back(entry);
                worn.back().Level = 40;
                worn.back().Stars = 12;
            }
        }
        // Each end lies 3,600,000 past the timestamp that every tick is given, so no potion runs
        // out however long the loop lasts.
        for (const auto& potion : equipment.Configuration.GamePotions)
            equipment.Data().ActivePotions.push_back({potion, now + 3'600'000});

        auto& tree = ServiceLocator::Get<SkillsTree::SkillsTreeService>();
        for (const auto& node : tree.Configuration.skillsConfig)
            tree.Data().Skills.push_back({node.Id, node.Capacity});
        auto& vip = ServiceLocator::Get<VIP::VipService>();
        vip.Data().SetVIP(vip.Configuration.amountOfVIPLevels);
        vip.Data().SetIsPremium(true);

        Clans::ClanData clan;
        clan.Name = "Yolks";
        clan.Abilities = {5, 5, 5, 5};
        clan.RanksTimestamp = {now + 3'600'000, now + 7'200'000};
        Clans::ClanResponseData table;
        table.Players.Set(ServiceLocator::Get<UserService>().User().hashUserId, "Yolks");
        table.Teams.Set("Yolks", clan);
        ServiceLocator::Get<Clans::ClanService>().RefreshData(table);
        timestamp = now;
    }

    Playtest::PlayedGame game;
    Playtest::Script script{game};
    std::int64_t timestamp = 0;
};

// The combat stats of one frame.
void RecomputeTheStatsOfAPlayerWhoOwnsEverything(benchmark::State& state)
{
    EverythingOwned player;
    auto& workshop = ServiceLocator::Get<WorkshopService>();
    Bench::PassTimes times;
    AllocationCounter allocations(state);
    for ([[maybe_unused]] auto frame : state) {
        // Passes end in reverse order: the allocation count closes first, then the clock, so
        // storing the time is never counted as an allocation.
        const auto pass = times.Measure();
        const auto counted = allocations.Measure();
        workshop.Tick(player.timestamp);
    }
    // The mean is in milliseconds and the limit in microseconds: a mean of 0.03 is recorded as 30
    // against 50.
    Bench::AtMost(state, "combat stats of a player who owns everything", times.Mean() * 1000, 50, "us");
    Bench::AtMost(state, "combat stats of a player who owns everything: allocations", allocations.PerIteration(), 0,
        "");
}

BENCHMARK(RecomputeTheStatsOfAPlayerWhoOwnsEverything)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Workshop
