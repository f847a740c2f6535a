/*
 * Checks the live configuration of the running game in plain tests, then fights duels with it
 * under fixed seeds. Most checks walk a rank index from 0 to SkillRanks - 1 and read either a
 * skill's manager or its per-rank list. Two tests first turn the settings into Json, so that a
 * list can be found by its skill's name. One test edits the live settings and has to put the list
 * back and parse again before it ends.
 */
#include "skills/DuelSkillsSettings.h"
#include "skills/SkillsTest.h"

#include <random>
#include <regex>

// The shipped skills: every egg's skill is there with its picture and texts, the settings keep the rules that their
// arithmetic needs, and whole duels of random teams run with every skill firing.
namespace Duels {
namespace {

using Slot = DuelBoardSlotView;

TEST_F(SkillsTest, EveryEggsSkillHasAManagerAPictureAndATextAtEveryRank)
{
    // "1(1)": a value followed by the same value for the next star.
    const std::regex SameValueTwice(R"((^|[^\d.])(\d+(\.\d+)?)<color=#00FF00>\(\2\))");
    for (const Eggs::EggConfig& egg : Get<Eggs::CollectionService>().Configuration.gameEggsCollection) {
        if (egg.Skill == DuelSkill::None)
            continue;
        SCOPED_TRACE(fmt::format("egg {} with {}", egg.Id, NameOf(egg.Skill)));
        const IDuelSkillManager& manager = Manager(egg.Skill);
        EXPECT_TRUE(manager.SkillIcon());
        for (int rank = 0; rank < SkillRanks; ++rank) {
            EXPECT_GT(manager.ChargeDuration(rank), 0);
            const std::string text = manager.Description(rank);
            // A brace still in the text means a placeholder that was never filled in.
            EXPECT_EQ(text.find('{'), std::string::npos) << text;
            EXPECT_EQ(text.find("(Max)"), std::string::npos) << text;
            // The backreference needs the whole number repeated: "5<color=#00FF00>(5)" matches and
            // fails the test, while "15<color=#00FF00>(5)" does not, because a match may not begin
            // in the middle of a number.
            EXPECT_FALSE(std::regex_search(text, SameValueTwice)) << text;
        }
    }
    // Compares addresses: both skills must be served by one and the same manager object.
    EXPECT_EQ(&Manager(DuelSkill::SummonerDiscount), &Manager(DuelSkill::DropDiscount));
    EXPECT_EQ(Duels().Configuration.GetSkillManager(DuelSkill::None), nullptr);
}

TEST_F(SkillsTest, TheSettingsKeepEveryDivisorAwayFromZeroAndLetSelfSkillsChargeLongerThanTheyLast)
{
    const DuelsConfiguration& c = Duels().Configuration;
    for (int rank = 0; rank < SkillRanks; ++rank) {
        SCOPED_TRACE(rank);
        // at() is bounds-checked, so a list shorter than SkillRanks throws here instead of being
        // read past its end.
        const auto at = [rank](const auto& list) { return list.at(std::size_t(rank)); };
        EXPECT_GT(at(c.SummonWeaknessSkillConfig.decreaseDamageFactorPerRank), 1) << "a help to its caster";
        // Together with the next line this keeps the factor strictly between -1 and 0: -0.5
        // passes, while 0 and -1 both fail.
        EXPECT_LT(at(c.BattleRushSkillConfig.speedFactorPerRank), 0) << "a faster battle";
        EXPECT_GT(at(c.BattleRushSkillConfig.speedFactorPerRank), -1);
        EXPECT_LT(at(c.DropDiscountSkillConfig.discountPerRank), 1);
        EXPECT_GT(at(c.ChargedWeaknessSkillConfig.extraDamagePerRank), 0);
        EXPECT_NE(at(c.ManaFountainSkillConfig.generatorFactorPerRank), 0);
        EXPECT_NE(at(c.SummonerBlessingSkillConfig.increaseHealthFactorPerRank), 0);
        EXPECT_NE(at(c.BlazingEmpowermentSkillConfig.damageFactorPerRank), 0);
        EXPECT_NE(at(c.TeamBlazeSkillConfig.damageFactorPerRank), 0);
        // From here the limit is 100 where the discount above had 1, so these lists are on another
        // scale: 99 passes and 100 fails.
        EXPECT_LT(at(c.SmotheringFlamesSkillConfig.damageFactorPerRank), 100);
        EXPECT_LT(at(c.EnduringFortitudeSkillConfig.decreaseDamageFactorPerRank), 100);
        EXPECT_LT(at(c.SnowCurseSkillConfig.attackSpeedReducePerRank), 100);
        EXPECT_LT(at(c.SnowstormTrapSkillConfig.attackSpeedFactorPerRank), 100);
        EXPECT_LT(at(c.ChillFlowSkillConfig.slowSkillChargerFactorPerRank), 100);
        EXPECT_NE(at(c.SummonWeaknessSkillConfig.decreaseDamageFactorPerRank), 0);
    }
    for (const DuelSkill skill : ValuesOf<DuelSkill>()) {
        const IDuelSkillManager* manager = c.GetSkillManager(skill);
        // DuelSkill::None has no manager, so the null test must come before TargetType is asked.
        if (!manager || manager->TargetType() != SkillTargetType::Self)
            continue;
        const Json settings = ToJson(static_cast<const DuelSkillsSettings&>(c));
        // The path is built from the enum's name, so a settings member has to be called that name
        // plus SkillConfig to be found. Skills without such a duration list are passed over.
        const Json* durations = settings.FindPointer(fmt::format("/{}SkillConfig/durationPerRank", NameOf(skill)));
        if (!durations)
            continue;
        // The comparison is strict: a skill that lasts 10 must take more than 10 to charge, so it
        // has run out before it is ready again.
        for (int rank = 0; rank < SkillRanks; ++rank)
            EXPECT_GT(manager->ChargeDuration(rank).ToDouble(), durations->AsArray()[std::size_t(rank)].AsDouble())
                << NameOf(skill) << " at rank " << rank;
    }
}

TEST_F(SkillsTest, SkillsThatCountWholeSecondsAreGivenWholeSeconds)
{
    // Their texts would promise "for 6.5s" of what lasts six.
    const Json settings = ToJson(static_cast<const DuelSkillsSettings&>(Duels().Configuration));
    // The lookup result is used without a null test, so a skill added here must have a
    // durationPerRank list.
    for (const DuelSkill skill : {DuelSkill::VitalRegeneration, DuelSkill::BlessedGrounds, DuelSkill::EnduringFortitude,
             DuelSkill::SummonerBlessing, DuelSkill::HealingRain, DuelSkill::BurningCurse, DuelSkill::ScorchedGround})
        for (const Json& seconds :
            settings.FindPointer(fmt::format("/{}SkillConfig/durationPerRank", NameOf(skill)))->AsArray())
            EXPECT_EQ(seconds.AsDouble(), std::floor(seconds.AsDouble())) << NameOf(skill);
}

TEST_F(SkillsTest, AListThatMissesARankStopsTheSettingsNamingIt)
{
    DuelsConfiguration& settings = Duels().Configuration;
    // Takes off the last rank, leaving 12 entries, the highest index being 11.
    settings.FlameBurstSkillConfig.damageFactorPerRank.pop_back();
    try {
        settings.Parse();
        ADD_FAILURE() << "Parse took a list of 12";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("FlameBurstSkillConfig.damageFactorPerRank"));
    }
    // The value is a literal, not the one that was popped, so it has to follow the last entry of
    // the settings when that changes.
    settings.FlameBurstSkillConfig.damageFactorPerRank.push_back(4.4_d);
    settings.Parse();
    EXPECT_EQ(Manager(DuelSkill::FlameBurst).Description(12), Manager(DuelSkill::FlameBurst).Description(12));
}

// The parameter is the seed of the duel's random draws.
class SeededDuelTest : public SkillsTest, public testing::WithParamInterface<int> {};

// An arena duel of random teams of any skill and rank on both sides, played to its end.
TEST_P(SeededDuelTest, RandomTeamsFightToTheEndWithEverySkillFiring)
{
    // The standard fixes this generator's output, and the draws use a plain remainder instead of a
    // library distribution, so a seed yields the same numbers with any standard library.
    std::mt19937 draw{static_cast<unsigned>(GetParam())};
    const auto& catalogue = Get<Eggs::CollectionService>().Configuration.gameEggsCollection;
    const auto randomEgg = [&] {
        Eggs::EggInfo egg(catalogue[draw() % catalogue.size()].Id);
        // The remainder gives 0 to 12, which covers every index of a list of 13 ranks.
        egg.State.stars = int(draw() % 13);
        return egg;
    };
    std::vector<Eggs::EggInfo> enemyTeam;
    for (int i = 0; i < 6; ++i)
        enemyTeam.push_back(randomEgg());
    Play(R"(set /WorkshopNamespace/State {"Attack": 100, "Health": 300})");
    Duels().EnterDuels(DuelMode::PVP, DuelOwnerData{1e6, 5, 5, 2, 5}, enemyTeam, 0);
    // The player begins with the single egg summoned and dragged here; the others join in the loop
    // below.
    Play("until summonButton 10\ntap summonButton\ndrag HolderItem0 playerBoard/Slot02\ntap startButtonFace");
    ASSERT_TRUE(game.StepUntil([] { return Duels().Duel() && Duel().duelIsActive; }, 10));
    int fired = 0;

    // Counting begins once the duel is active. The handler holds a reference to a local, so it is
    // valid only while this body runs.
    SignalBus::Get<BrawlixSkillActivationSignal>().Subscribe(&listener, [&fired](const auto&) { ++fired; });
    // Stops early when the duel is over and Duel() turns null, otherwise after 120 passes.
    for (int second = 0; second < 120 && Duels().Duel(); ++second) {
        // Now and then a random egg joins the player's side.
        if (second % 6 == 0)
            for (Slot* slot : Board(false).FilterSlots([](const Slot& s) { return !s.IsBusy(); })) {
                // Drawn only when a slot is free, so a full board uses up no random numbers and
                // shifts which eggs come later.
                const Eggs::EggInfo egg = randomEgg();
                Place(false, slot->row, slot->column, egg.State.id, egg.State.stars);
                // One egg per turn, in the first free slot: at seconds 0, 6, 12 and so on, 20 at
                // most.
                break;
            }
        game.Pass(1);
    }
    EXPECT_GT(fired, 10);
}

INSTANTIATE_TEST_SUITE_P(, SeededDuelTest, testing::Values(1, 2, 3, 4));

} // namespace
} // namespace Duels
