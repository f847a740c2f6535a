#include "skills/SkillSignals.h"
#include "skills/SkillsTest.h"

// Every skill, cast from each side, ended by its time, by the deaths of the eggs and by leaving the duel: afterwards
// nothing that a skill touches is left changed. FinalRevenge's reflection stays with its egg by design.
namespace Duels {
namespace {

using Slot = DuelBoardSlotView;
using Eggs::EggType;

class SkillSweepTest : public SkillsTest, public testing::WithParamInterface<std::tuple<DuelSkill, bool>> {
protected:
    void SetUp() override
    {
        SkillsTest::SetUp();
        CountSides<SummonerBlessingActivatedSignal, SummonerBlessingDeactivatedSignal>();
        CountSides<SummonWeaknessActivatedSignal, SummonWeaknessDeactivatedSignal>();
        CountSides<ManaFountainActivatedSignal, ManaFountainDeactivatedSignal>();
        CountSides<DropDiscountActivatedSignal, DropDiscountDeactivatedSignal>();
        CountSides<BattleRushActivatedSignal, BattleRushDeactivatedSignal>();
        CountSides<SummonTaxActivatedSignal, SummonTaxDeactivatedSignal>();
    }

    template <class Activated, class Deactivated>
    void CountSides()
    {
        SignalBus::Get<Activated>().Subscribe(&listener, [this](const auto&) { ++running; });
        SignalBus::Get<Deactivated>().Subscribe(&listener, [this](const auto&) { --running; });
    }

    // Eggs of the types that skills look for on both sides, the caster among them, and one enemy far at the back
    // that stays alive, so that no kill wins the duel.
    Slot& SetTheBoards(bool casterIsEnemy)
    {
        for (const bool enemy : {false, true}) {
            const int front = enemy ? 3 : 0;
            const int back = enemy ? 2 : 1;
            Place(enemy, front, 0, EggWith(DuelSkill::None, EggType::Water));
            Place(enemy, front, 2, EggWith(DuelSkill::None, EggType::Fire));
            Place(enemy, back, 4, EggWith(DuelSkill::None, EggType::Electric));
        }
        Place(true, 0, 4, EggWith(DuelSkill::None));
        return Place(casterIsEnemy, casterIsEnemy ? 2 : 1, 2, EggWith(std::get<0>(GetParam())), 3);
    }

    // Also, when asked, the slots whose eggs are dying and still in sight.
    void FillEveryEmptySlot(bool dyingToo = false)
    {
        for (const bool enemy : {false, true})
            for (Slot* slot :
                Board(enemy).FilterSlots([dyingToo](const Slot& s) { return dyingToo ? !s.HasEgg() : !s.IsBusy(); }))
                Place(enemy, slot->row, slot->column, EggWith(DuelSkill::None));
    }

    void KillAllButTheSpare()
    {
        Slot& spare = Board(true).At(0, 4);
        spare.isUnkillable = true;
        for (const bool enemy : {false, true})
            for (Slot* slot : Board(enemy).FilterSlots([&spare](const Slot& s) { return s.HasEgg() && &s != &spare; }))
                if (slot->HasEgg() && spare.HasEgg())
                    slot->OnBeenAttacked(spare, 1e18, DuelDamageTooltipType::Skill);
        spare.isUnkillable = false;
    }

    static void ExpectNeutral(const std::string& when)
    {
        SCOPED_TRACE(when);
        for (const bool enemy : {false, true})
            for (int row = 0; row < DuelBoardView::Rows; ++row)
                for (int col = 0; col < DuelBoardView::Columns; ++col) {
                    const Slot& slot = Board(enemy).At(row, col);
                    SCOPED_TRACE(fmt::format("{} slot {}", enemy ? "enemy" : "player", slot.uniqueId));
                    for (const auto& [skill, count] : slot.activeSkillsCounter)
                        EXPECT_EQ(count, 0) << NameOf(skill);
                    for (const auto& [type, factor] : slot.extraDamageByAttckerEggType)
                        EXPECT_EQ(factor, 1) << NameOf(type);
                    EXPECT_EQ(slot.damageFactor, 1);
                    EXPECT_EQ(slot.defenseFactor, 1);
                    EXPECT_EQ(slot.skillChargeSpeedFactor, 1);
                    EXPECT_EQ(slot.attackChargeSpeedFactor, 1);
                    EXPECT_EQ(slot.initialHealthBonus, 1);
                    EXPECT_FALSE(slot.isGhost);
                    EXPECT_FALSE(slot.isDisable);
                    EXPECT_FALSE(slot.isUnkillable);
                    EXPECT_EQ(slot.overrideSTG, DuelsVulnerableEggAlgo::None);
                    EXPECT_THAT(slot.safeSlotIds, testing::IsEmpty());
                    EXPECT_EQ(slot.currentShield, 0);
                    EXPECT_FALSE(slot.ShowsManaMarker(true));
                    EXPECT_EQ(slot.SkillsContainer().ChildCount(), 0u);
                }
        EXPECT_TRUE(DuelsTestAccess::Holder().Item(3).IsLocked());
    }

    void ExpectSidesNeutral()
    {
        EXPECT_EQ(running, 0);
        const DuelData& duel = Duel();
        for (const bool enemy : {false, true}) {
            auto& data = const_cast<DuelData&>(duel);
            EXPECT_EQ(data.ManaGenerateFactor(enemy), 1);
            EXPECT_EQ(data.SummonPriceFactor(enemy), 1);
            EXPECT_EQ(data.DropPriceFactor(enemy), 1);
            EXPECT_EQ(data.DamageSummonFactor(enemy), 1);
            EXPECT_EQ(data.HealthSummonFactor(enemy), 1);
        }
        EXPECT_EQ(duel.battleSpeedFactor, 1);
    }

    int running = 0;
};

TEST_P(SkillSweepTest, EndsByTimeByDeathAndByLeavingWithNothingLeftChanged)
{
    const bool enemy = std::get<1>(GetParam());
    StartQuietDuel();

    // By time: the effects end, and eggs put on marked slots meet what waits there and outlast it too.
    Slot& caster = SetTheBoards(enemy);
    Cast(caster);
    Cast(caster);
    PassDuel(20);
    FillEveryEmptySlot();
    PassDuel(20);
    ExpectNeutral("by time");
    ExpectSidesNeutral();

    // By death.
    const auto clear = [] {
        for (const bool side : {false, true})
            for (Slot* slot : Board(side).FilterSlots([](const Slot& s) { return s.IsBusy(); }))
                slot->CleanSlot();
    };
    clear();
    Cast(SetTheBoards(enemy));
    game.Step(2);
    KillAllButTheSpare();
    PassDuel(1);
    FillEveryEmptySlot();
    PassDuel(20);
    ExpectNeutral("by death");
    ExpectSidesNeutral();

    // By death, with new eggs put into the emptied slots before the old eggs' effects have ended: what those effects
    // take back must not come off the new eggs.
    clear();
    Cast(SetTheBoards(enemy));
    game.Step(2);
    KillAllButTheSpare();
    FillEveryEmptySlot(true);
    PassDuel(20);
    ExpectNeutral("by death, and new eggs at once");
    ExpectSidesNeutral();

    // By leaving, in the middle of it all.
    clear();
    Cast(SetTheBoards(enemy));
    PassDuel(0.5);
    Duels().OnLose("quit");
    EXPECT_EQ(Duels().Duel(), nullptr);
    ExpectNeutral("by leaving");
    EXPECT_EQ(running, 0);
}

std::vector<DuelSkill> AllSkills()
{
    std::vector<DuelSkill> skills;
    for (const DuelSkill skill : ValuesOf<DuelSkill>())
        if (skill != DuelSkill::None)
            skills.push_back(skill);
    return skills;
}

INSTANTIATE_TEST_SUITE_P(, SkillSweepTest, testing::Combine(testing::ValuesIn(AllSkills()), testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<DuelSkill, bool>>& info) {
        return fmt::format("{}By{}", NameOf(std::get<0>(info.param)), std::get<1>(info.param) ? "Enemy" : "Player");
    });

} // namespace
} // namespace Duels
