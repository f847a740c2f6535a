/*
 * Compares the combat stats that the workshop writes for the duels with a separate calculation
 * made here. Each entry in Sources changes the player's state through give and adds the same bonus
 * to an Expected through expect. Recompute makes the workshop write its stats, and ExpectStats
 * turns the Expected into nine numbers and compares them with those stored. The sources are tried
 * alone and then together, which shows whether they combine properly. State has to be changed
 * before Recompute, since the stored stats are what is compared.
 */
#include "duels/DuelUtils.h"
#include "duels/DuelsNamespace.h"
#include "framework/time/WorldTimeService.h"
#include "items/eggs/CollectionService.h"
#include "player/accounts/UserService.h"
#include "player/record/KGPlayer.h"
#include "progression/equipment/EquipmentsService.h"
#include "progression/skillstree/SkillsTreeService.h"
#include "progression/vip/VipService.h"
#include "progression/workshop/WorkshopService.h"
#include "social/clans/ClanService.h"
#include "support/GameTest.h"

namespace Workshop {
namespace {

using Effects::EffectType;
using enum EffectType;
namespace DuelUtils = Duels::DuelUtils;

constexpr std::int64_t Hour = 3'600'000;

// What the sources add up to, before the workshop's levels are raised by it: a factor for each of the first four
// types and percentage points for the others, in the order of EffectType.
struct Expected {
    // Gold and experience drops, the fifth and sixth entries, start at one percentage point even
    // with no source at all.
    std::array<double, 9> totals{1, 1, 1, 1, 1, 1, 0, 0, 0};
    int attackLevel = 1;
    int dodgeLevel = 1;

    // Multipliers compound while points add up: two bonuses of 20 on damage give 1.2 * 1.2 = 1.44,
    // but on dodge chance they give 40.
    void Apply(EffectType type, double value)
    {
        double& total = totals.at(std::size_t(type));
        total = Effects::IsMultiplier(type) ? total * (1 + value / 100) : total + value;
    }
};

// The two functions of a source describe the same bonus and have to be changed together. They are
// plain function pointers, so the lambdas below cannot capture anything and get the time as an
// argument.
struct Source {
    std::string_view name;
    void (*give)(std::int64_t now);
    void (*expect)(Expected& expected);
};

const Source Sources[] = {
    {"workshop",
        [](std::int64_t) {
            auto& workshop = ServiceLocator::Get<WorkshopService>().Data();
            // The levels start at 1, so raising them by 4 and 2 gives the 5 and 3 expected below.
            workshop.IncreaseStateLevel(WorkshopUpgradeType::Attack, 4);
            workshop.IncreaseStateLevel(WorkshopUpgradeType::Dodge, 2);
        },
        [](Expected& expected) {
            expected.attackLevel = 5;
            expected.dodgeLevel = 3;
        }},
    {"equipment with a level and a star",
        [](std::int64_t) {
            auto& equipment = ServiceLocator::Get<Equipments::EquipmentsService>();
            Equipments::EquipmentInfoData sword = equipment.Configuration.GetEntry(114);
            sword.Level = 3;
            sword.Stars = 1;
            equipment.Data().EquippedItems.push_back(sword);
        },
        [](Expected& expected) {
            expected.Apply(DamageIncrease, 23);
            expected.Apply(PVPDamageIncrease, 6);
            // Two levels above the first give 0.005 each and the star gives 0.1, so 23 * 0.11 =
            // 2.53 percent. It is a factor of its own, 1.23 * 1.0253, and not added to the 23. The
            // PVP bonus gets no such share.
            expected.Apply(DamageIncrease, 23 * (2 * 0.005 + 0.1));
        }},
    {"potion",
        [](std::int64_t now) {
            auto& equipment = ServiceLocator::Get<Equipments::EquipmentsService>();
            // The potion's last millisecond is now, so it still counts when the stats are computed
            // at that time.
            equipment.Data().ActivePotions.push_back({equipment.Configuration.GetEntry(1005), now});
        },
        [](Expected& expected) { expected.Apply(GoldDropIncrease, 30); }},
    {"team eggs",
        [](std::int64_t) {
            // Eggs hold multipliers as whole factors, so 1.5 stands for 50 percent, while dodge
            // chance is already in points.
            ServiceLocator::Get<Eggs::CollectionService>().ActiveEffects = {{HealthIncrease, 1.5},
                {DodgeChanceIncrease, 2}};
        },
        [](Expected& expected) {
            expected.Apply(HealthIncrease, 50);
            expected.Apply(DodgeChanceIncrease, 2);
        }},
    {"unlocked eggs",
        [](std::int64_t) {
            ServiceLocator::Get<Eggs::CollectionService>().PassiveEffects = {{PVPHealthIncrease, 1.25},
                {ExpDropIncrease, 7}};
        },
        [](Expected& expected) {
            expected.Apply(PVPHealthIncrease, 25);
            expected.Apply(ExpDropIncrease, 7);
        }},
    {"skill nodes, one of them no longer in the tree",
        [](std::int64_t) { ServiceLocator::Get<SkillsTree::SkillsTreeService>().Data().Skills = {{1, 2}, {999, 4}}; },
        [](Expected& expected) { expected.Apply(DamageIncrease, 10 * 2); }},
    {"a VIP level past the end of the list",
        [](std::int64_t) { ServiceLocator::Get<VIP::VipService>().Data().SetVIP(99); },
        [](Expected& expected) {
            // Level 99 has no entry, so the effects of the last one are expected.
            for (const Effects::EffectData& effect :
                ServiceLocator::Get<VIP::VipService>().Configuration.VIPEffectsPerLevel.back())
                expected.Apply(effect.Type, effect.Value);
        }},
    {"premium", [](std::int64_t) { ServiceLocator::Get<VIP::VipService>().Data().SetIsPremium(true); },
        [](Expected& expected) {
            expected.Apply(GoldDropIncrease, 100);
            expected.Apply(ExpDropIncrease, 100);
        }},
    {"clan with two running stars",
        [](std::int64_t now) {
            Clans::ClanData clan;
            clan.Name = "Yolks";
            clan.Abilities.PVPDamageLevel = 2;
            clan.Abilities.PVEHealthLevel = 4;
            // Two of the three times lie ahead and count as running stars, worth 10 points each
            // for gold and experience. The middle one has passed and gives nothing.
            clan.RanksTimestamp = {now + Hour, now - Hour, now + 2 * Hour};
            Clans::ClanResponseData table;
            // The player's id leads to a clan name and the name leads to the clan, so both tables
            // need an entry with the same name.
            table.Players.Set(ServiceLocator::Get<UserService>().User().hashUserId, "Yolks");
            table.Teams.Set("Yolks", clan);
            ServiceLocator::Get<Clans::ClanService>().RefreshData(table);
        },
        [](Expected& expected) {
            expected.Apply(PVPDamageIncrease, 2 * 1.0);
            expected.Apply(HealthIncrease, 4 * 2.5);
            expected.Apply(GoldDropIncrease, 20);
            expected.Apply(ExpDropIncrease, 20);
        }},
};

class CombatStatAggregatorTest : public GameTest {
protected:
    void SetUp() override
    {
        EnterHome();
        auto& collection = Get<Eggs::CollectionService>();
        // Starts without egg effects, so that the only bonuses from eggs are those a test puts in.
        collection.ActiveEffects = {};
        collection.PassiveEffects = {};
        now = Get<WorldTimeService>().GetServerTimestamp();
    }

    void Recompute() const { Get<WorkshopService>().Tick(now); }

    // The nine stats that the duels read.
    static std::array<double, 9> StatsOf(const Expected& expected)
    {
        const auto& t = expected.totals;
        // The workshop's own value is held to at least 1 before the factor is applied, and in add
        // to at least 0 before the points are added.
        const auto raise = [](double bought, double factor) { return std::max(1.0, bought) * factor; };
        const auto add = [](double bought, double points) { return std::max(0.0, bought) + points; };
        // The order is that of the stats in ExpectStats and not of EffectType, which is why t[2]
        // comes before t[1]. Only the attack and dodge levels vary; the other upgrades stay at
        // level 1.
        return {
            raise(DuelUtils::ComputeExpoUpgradeBenefit(DuelFormulaType::WorkshopDamageEffect, 1, expected.attackLevel),
                t[0]),
            raise(DuelUtils::ComputePVPDamage(1, 1), t[2]),
            raise(DuelUtils::ComputeExpoUpgradeBenefit(DuelFormulaType::WorkshopHealthEffect, 1, 1), t[1]),
            raise(DuelUtils::ComputePVPHealth(1, 1), t[3]), add(DuelUtils::ComputeGoldDropBonus(1, 1), t[4]),
            add(DuelUtils::ComputeExpDropBonus(1, 1), t[5]), add(DuelUtils::ComputeDoubleDamageChance(1, 1), t[6]),
            add(DuelUtils::ComputeTripleDamageChance(1, 1), t[7]),
            add(DuelUtils::ComputeDodgeChance(1, expected.dodgeLevel), t[8])};
    }

    static void ExpectStats(const Expected& expected, std::string_view what)
    {
        const auto& duels = Get<WorkshopService>().Player()->GetNamespace<Duels::DuelsNamespace>();
        const std::array<double, 9> actual{duels.PVEDamage, duels.PVPDamage, duels.PVEHealth, duels.PVPHealth,
            duels.GoldDropBonus, duels.ExpDropBonus, duels.DoubleDamageChance, duels.TripleDamageChance,
            duels.DodgeChance};
        const std::array<double, 9> wanted = StatsOf(expected);
        // The tolerance grows with the value, 2e-6 for a stat of 2000, and stays at 1e-9 for
        // values up to 1.
        for (std::size_t i = 0; i < wanted.size(); ++i)
            EXPECT_NEAR(actual.at(i), wanted.at(i), 1e-9 * std::max(1.0, std::abs(wanted.at(i))))
                << what << ", stat " << i;
    }

    std::int64_t now = 0;
};

TEST_F(CombatStatAggregatorTest, ANewPlayerHasTheWorkshopsFirstLevelAndOnePointOfEachDrop)
{
    Recompute();
    ExpectStats({}, "nothing");
    const auto& duels = Get<WorkshopService>().Player()->GetNamespace<Duels::DuelsNamespace>();
    EXPECT_GE(duels.PVEDamage, 1);
    EXPECT_EQ(duels.GoldDropBonus, std::max(0.0, DuelUtils::ComputeGoldDropBonus(1, 1)) + 1);
}

// Each source runs as a test with its own fixture and SetUp, separate from the test that combines
// them.
class EachSourceAlone : public CombatStatAggregatorTest, public testing::WithParamInterface<Source> {};

TEST_P(EachSourceAlone, GivesItsOwnBonus)
{
    GetParam().give(now);
    Recompute();
    Expected expected;
    GetParam().expect(expected);
    ExpectStats(expected, GetParam().name);
}

// Test names may hold only letters, digits and underscores, so the index, counted from 0, is used
// in place of the source's own name.
INSTANTIATE_TEST_SUITE_P(Sources, EachSourceAlone, testing::ValuesIn(Sources),
    [](const testing::TestParamInfo<Source>& info) { return "Source" + std::to_string(info.index); });

TEST_F(CombatStatAggregatorTest, AllSourcesTogetherMultiplyAndAdd)
{
    Expected expected;
    // Damage shows the compounding: 1.23 * 1.0253 from the sword times 1.2 from two levels of the
    // skill node, before any VIP effect on it.
    for (const Source& source : Sources) {
        source.give(now);
        source.expect(expected);
    }
    Recompute();
    ExpectStats(expected, "everything");

    // A potion ends after its last millisecond, and its gold goes with it.
    Get<Equipments::EquipmentsService>().Tick(now);
    Recompute();
    ExpectStats(expected, "at the potion's last millisecond");
    // One millisecond on, the equipment service drops the potion. The clan's stars have at least
    // an hour left, so nothing else changes.
    Get<Equipments::EquipmentsService>().Tick(++now);
    Recompute();
    // Taking 30 off undoes the potion only because gold drop is in points; for a multiplier, 1.3 *
    // 0.7 would not lead back to 1.
    expected.Apply(GoldDropIncrease, -30);
    ExpectStats(expected, "after the potion");
}

TEST_F(CombatStatAggregatorTest, ASmallChangeLeavesTheStoredStat)
{
    auto& duels = Get<WorkshopService>().Player()->GetNamespace<Duels::DuelsNamespace>();
    Recompute();
    const double dodge = duels.DodgeChance;
    // A change of 0.0005 is too small to be written and one of 0.002 is large enough. The second
    // assignment replaces the first effect, so the result is 0.002 above the start and not 0.0025.
    Get<Eggs::CollectionService>().ActiveEffects = {{DodgeChanceIncrease, 0.0005}};
    Recompute();
    EXPECT_EQ(duels.DodgeChance, dodge);
    Get<Eggs::CollectionService>().ActiveEffects = {{DodgeChanceIncrease, 0.002}};
    Recompute();
    EXPECT_NEAR(duels.DodgeChance, dodge + 0.002, 1e-12);
}

} // namespace
} // namespace Workshop
