/*
 * Plays whole duels through the real interface by script and checks what they leave behind in
 * energy, gold, tickets, progress and boards. Most tests set the saved state first, enter a duel
 * with taps or a service call, and then read the running duel through Duel() and its boards
 * through DuelsTestAccess. A duel often ends with a direct OnLose or OnWin, whose results appear
 * after further steps, so the scripts wait for a text before balances are compared. Other tests
 * call DuelUtils directly for board generation, and the last one compares two games played from
 * one seed.
 */
#include "duels/DuelsTest.h"

#include "duels/DuelUtils.h"
#include "duels/DuelsService.h"
#include "duels/view/DuelBoardView.h"
#include "duels/view/DuelsScreenView.h"
#include "engine/widgets/Text.h"
#include "events/farm/FarmService.h"
#include "items/ItemsTest.h"
#include "items/eggs/CollectionService.h"
#include "playtest/Hand.h"
#include "playtest/Sight.h"
#include "progression/statistics/StatisticsNamespace.h"
#include "skills/SkillSignals.h"
#include "social/worldboss/WorldBossService.h"
#include "ui/kit/Theme.h"
#include "ui/loader/LoaderSignals.h"

#include <cmath>
#include <numeric>

namespace Duels {

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class DuelsTest : public AtHomeTest {
protected:
    // Enters, drops the first summoned egg and starts.
    void Fight(std::string_view enter = "tap enterButton")
    {
        // The script returns with the duel already fighting, since its last line waits for the
        // boosters tab. Callers may therefore use Duel() straight away, but the egg in Slot02 is
        // fighting too, so values that change with time have to be read just before they are
        // compared.
        Play(std::string(enter) + R"(
            until summonButton 10
            tap summonButton
            drag HolderItem0 playerBoard/Slot02
            tap startButtonFace
            until BoostersTab/"Boosters")");
    }

    static std::vector<int> EnemyIds()
    {
        // The ids come in the order in which FilterSlots walks the board. Tests that compare them
        // with ElementsAre depend on that order when the ids differ.
        std::vector<int> ids;
        for (const DuelBoardSlotView* slot :
            DuelsTestAccess::EnemyBoard().FilterSlots([](const DuelBoardSlotView& s) { return s.HasEgg(); }))
            ids.push_back(slot->currentEgg->State.id);
        return ids;
    }
};

TEST_F(DuelsTest, AStageDuelCostsItsEnergyAndWinningAWaveAdvancesTheStage)
{
    Play(R"(set /WorkshopNamespace/State {"Attack": 300})");
    // Read after the state is set and before the entry, so that the difference is the price of
    // this one duel.
    const double energy = Held(ItemType::Energy);
    Fight();
    EXPECT_EQ(Held(ItemType::Energy), energy - 1);
    Play("until \"VICTORY\" 20");
    EXPECT_EQ(Duels().Data().Progression.Progress, 2);
    EXPECT_EQ(Duels().Duel(), nullptr);
}

TEST_F(DuelsTest, TheLastWaveOfAStageWaitsForTheNextStageButton)
{
    // Progress 20 is the last wave of the first stage. Winning it leaves the number at 20 and
    // raises IsWaitingForNextStage; completing the stage then moves it to 21, which the screen
    // shows as wave "2 ~ 1".
    Play(R"(set /WorkshopNamespace/State {"Attack": 300, "Health": 300}
set /DuelsNamespace/Progression/Progress 20)");
    Fight();
    Play("until \"VICTORY\" 20\nuntil nextStageButton\nabsent enterButton");
    EXPECT_EQ(Duels().Data().Progression.Progress, 20);
    EXPECT_TRUE(Duels().Data().Progression.IsWaitingForNextStage);

    // A second press does not skip a wave.
    Duels().CompleteStage();
    Duels().CompleteStage();
    // The flag clears some steps after the calls, so the test steps until it does. Had both calls
    // counted, progress would be 22 instead of 21.
    ASSERT_TRUE(game.StepUntil([] { return !Duels().Data().Progression.IsWaitingForNextStage; }, 5));
    Play("until enterButton 10");
    EXPECT_EQ(Duels().Data().Progression.Progress, 21);
    Play("expect stageNameText/\"Whispering Woods\"\nexpect currentWaveText/\"2 ~ 1\"");
}

TEST_F(DuelsTest, WithoutEnoughEnergyNothingIsSpentAndNoDuelStarts)
{
    Play("set /EnergyNamespace/Energy 0\ntap enterButton\nuntil \"Not enough energy to start duel!\"");
    EXPECT_EQ(Duels().Duel(), nullptr);
    EXPECT_TRUE(Duels().IsAvailable());
}

TEST_F(DuelsTest, AFailedEntryGivesTheEnergyBackAndReturnsHome)
{
    const double energy = Held(ItemType::Energy);
    // With neither slots nor eggs there is no team to enter with, so the entry fails after the
    // tap. The errors that this raises are expected, which is why allow-errors comes first.
    Play(R"(allow-errors
        set /CollectionNamespace/EggSlots []
        set /CollectionNamespace/Eggs {}
        tap enterButton
        wait 2
        until enterButton 5)");
    EXPECT_EQ(Held(ItemType::Energy), energy);
    EXPECT_TRUE(Duels().IsAvailable());
    EXPECT_EQ(Duels().Duel(), nullptr);
}

// A transition that stays up held the entry for as long, and with it every later entry, which were ignored.
TEST_F(DuelsTest, AnEntryThatIsNeverCoveredGivesUpAndTheNextOneIsHeard)
{
    const double energy = Held(ItemType::Energy);
    // The Clan transition is put up and not taken down, so the duel's entry finds the screen
    // occupied by another transition. The 12 seconds that pass after EnterDuels are longer than
    // the entry is willing to wait.
    SignalBus::Get<KGInfrastructure::ShowTransitionScreenSignal>().Invoke(KGInfrastructure::TransitionScreenType::Clan);
    game.Pass(2);
    Duels().EnterDuels(DuelMode::PVE);
    game.Pass(12);
    EXPECT_TRUE(Duels().IsAvailable());
    EXPECT_EQ(Duels().Duel(), nullptr);
    EXPECT_EQ(Held(ItemType::Energy), energy);

    SignalBus::Get<KGInfrastructure::HideTransitionScreenSignal>().Invoke({.source = "Clan", .Duration = 0});
    Play("gone fadeBackground 5");
    // The abandoned entry must not come to life once the screen is free again. The fight that
    // follows lowers the energy by exactly one from the first reading, so the failed attempt has
    // left no charge behind.
    EXPECT_EQ(Duels().Duel(), nullptr);
    Fight();
    EXPECT_EQ(Held(ItemType::Energy), energy - 1);
}

TEST_F(DuelsTest, TheSummonsDrawFromTheTeamInTheCollectionsOrderEachEggOnce)
{
    // The slots name eggs 3, 1 and 3. The pool comes out as 1, 3: the repeated egg counts once,
    // and the order is not that of the slots.
    Play(R"(set /CollectionNamespace/Eggs/3/state/isUnlocked true
        set /CollectionNamespace/EggSlots [{"Status": "Busy", "EggId": 3}, {"Status": "Busy", "EggId": 1}, {"Status": "Busy", "EggId": 3}]
        tap enterButton
        until summonButton 10)");
    std::vector<int> pool;
    for (const Eggs::EggInfo& egg : Duel().activeEggs)
        pool.push_back(egg.State.id);
    EXPECT_THAT(pool, ElementsAre(1, 3));
}

TEST_F(DuelsTest, TheClockRunningOutLosesTheDuelAtAnySpeed)
{
    // Commons only, so that no enemy's skill changes the battle's speed.
    Duels().Configuration.EnemyRarityBands = {{1, {{Items::Rarity::Common, 1}}}};
    // Enemies this far on outlast a single egg's attacks, so the duel is decided by the clock and
    // not by a win.
    Play("set /DuelsNamespace/Progression/Progress 200");
    Fight();
    Play(R"(tap changeBattleSpeedButton
        expect battleSpeedText/"x2"
        tap changeBattleSpeedButton
        expect battleSpeedText/"x3")");
    EXPECT_EQ(Duels().DuelSpeed(), 3);
    // 120 seconds on the duel clock pass in 40.
    game.Pass(38);
    // At triple speed 38 seconds use up about 114 of the 120, which leaves some 6 on the duel
    // clock, or 2 real seconds. The limit of 4 below leaves room for the moments spent at lower
    // speeds before the button was pressed twice.
    EXPECT_NE(Duels().Duel(), nullptr);
    Play("until \"DEFEAT\" 4");
    EXPECT_EQ(Duels().Data().Progression.Progress, 200);
}

TEST_F(DuelsTest, ADuelLeftWhileItsStartButtonGoesLeavesNothingWaiting)
{
    // These are the steps of Fight without its final wait. The loss below therefore arrives while
    // the start routine is still busy with its button, and the extra second after "DEFEAT" gives a
    // routine left behind the time to show itself as a failure.
    Play(R"(tap enterButton
        until summonButton 10
        tap summonButton
        drag HolderItem0 playerBoard/Slot02
        tap startButtonFace)");
    Duels().OnLose("quit");
    Play("until \"DEFEAT\" 5\nwait 1");
    EXPECT_EQ(Duels().Duel(), nullptr);
}

TEST_F(DuelsTest, AQuitDuringTheVictoryPauseKeepsTheWin)
{
    Fight();
    // The first result stands. The quit comes a second later, while the win is still pausing
    // before its popup, and it must neither turn the text into "DEFEAT" nor hold back the step
    // from 1 to 2.
    Duels().OnWin("Cheats");
    Play("wait 1");
    Duels().OnLose("quit");
    Play("until \"VICTORY\" 5");
    EXPECT_EQ(Duels().Data().Progression.Progress, 2);
}

TEST_F(DuelsTest, AKillsGoldIsPaidInFullEvenWhenItsCoinsHadNotLanded)
{
    Play(R"(set /WorkshopNamespace/State {"Attack": 300, "Health": 300}
set /DuelsNamespace/Progression/Progress 6)");
    Fight();
    ASSERT_TRUE(game.StepUntil([] { return Duel().totalCollectdGold > 0; }, 10));
    const double shown = Duel().totalCollectdGold;
    // A duel without kills shows a token gold of 1, so an amount above 1 proves that a kill has
    // paid. No step passes between reading it and ending the duel, so no later kill can add to it.
    ASSERT_GT(shown, 1);
    // The end comes before the coins of the kill have flown.
    Duels().OnLose("quit");
    Play("until \"DEFEAT\" 5\ntap RewardsReceivedPopUpView/closeButton\ngone RewardsReceivedPopUpView 5");
    // A new player holds 100 gold, and the kill's whole amount comes on top of it. Gold credited
    // only as coins land would fall short here.
    EXPECT_DOUBLE_EQ(Held(ItemType::Gold), 100 + shown);
}

TEST_F(DuelsTest, ALostDuelWithoutKillsShowsTheTokenGoldAndNetsNothing)
{
    // A balance of 0 is tried as well as 100, because taking the token back must neither leave a 1
    // behind nor push the balance below zero. Closing the popup at the end of a round brings the
    // enter button back for the next one.
    for (const double held : {100.0, 0.0}) {
        Play(fmt::format("set /CoreCurrencyNamespace/Gold {}", held));
        Fight();
        Play("tap pauseButton\ntap quitButton\nuntil \"DEFEAT\" 5\nuntil RewardsReceivedPopUpView/\"1\" 5\n"
             "tap RewardsReceivedPopUpView/closeButton\ngone RewardsReceivedPopUpView 5");
        EXPECT_DOUBLE_EQ(Held(ItemType::Gold), held);
    }
}

TEST_F(DuelsTest, TheProfileCountsTheGoldOfADuelOnce)
{
    Play(R"(set /WorkshopNamespace/State {"Attack": 300, "Health": 300}
set /DuelsNamespace/Progression/Progress 6)");
    // The namespace is looked up again at each call, so the second reading sees the current total
    // and not a copy from before the duel.
    const auto earned = [] { return Player().GetNamespace<Statistics::StatisticsNamespace>().TotalGoldCollected(); };
    const double before = earned();
    Fight();
    // The duel's rewards, and the level that its experience brings, which closes by itself.
    Play("until \"VICTORY\" 20\ntap RewardsReceivedPopUpView/closeButton\nuntil \"Level Up\" 5\n"
         "gone RewardsReceivedPopUpView 10");
    // Without some gain the comparison below would hold even if nothing were counted. With it,
    // gold counted both when a coin lands and when the reward is paid would make the statistic
    // larger than the balance's rise.
    EXPECT_GT(Held(ItemType::Gold), 100);
    EXPECT_NEAR(earned() - before, Held(ItemType::Gold) - 100, 1e-9);
}

TEST_F(DuelsTest, AFailedWorldBossEntryGivesTheTicketBack)
{
    const auto tickets = [] { return Player().GetNamespace<WorldBoss::WorldBossNamespace>().WorldBossTickets; };
    const int before = tickets();
    // A player without a ticket could not pay for the entry, and the equality at the end would
    // then say nothing about a refund.
    ASSERT_GT(before, 0);
    Play("allow-errors\nset /CollectionNamespace/EggSlots []\nset /CollectionNamespace/Eggs {}");
    // The entry runs on as a task of its own while the script below steps the game. Its failure is
    // dealt with during those 3 seconds, and the enter button shows that the player is home again.
    Get<WorldBoss::WorldBossService>().EnterWorldBoss().Forget();
    Play("wait 3\nuntil enterButton 5");
    EXPECT_EQ(tickets(), before);
    EXPECT_EQ(Duels().Duel(), nullptr);
}

TEST_F(DuelsTest, BoostersAreTakenFromStockThenPaidInGemsAndRestForTheirCooldown)
{
    Play("set /DuelsNamespace/Boosters {\"DamageBooster\": 0, \"TimerBooster\": 1, \"ManaBooster\": 0}\n"
         "set /DuelsNamespace/Progression/Progress 4");
    Fight();
    const float before = Duel().timeLeft;
    Play(R"(tap boostersTabButton
        tap boosterList/TimerBooster/boosterButton)");
    // The tolerance covers the duel time that runs while the script opens the tab and taps. A
    // booster that had no effect would miss the 20 seconds by far more than that.
    EXPECT_NEAR(Duel().timeLeft, before + 20, 0.5);
    EXPECT_EQ(Duels().Data().TimerBoosters(), 0);

    Play("tap boosterList/TimerBooster/boosterButton");
    EXPECT_NEAR(Duel().timeLeft, before + 20, 1) << "The booster is resting";

    const double mana = Duel().currentMana.ToDouble();
    Play("tap boosterList/ManaBooster/boosterButton");
    EXPECT_NEAR(Duel().currentMana.ToDouble(), mana + 40, 1);
    // The mana booster has no stock and costs 15 gems, which leaves 35 of 50. The same number
    // shows that the second tap on the resting timer booster bought nothing, although its stock
    // had already fallen to 0.
    EXPECT_EQ(Held(ItemType::Gems), 50 - 15);

    // With neither stock nor gems the tap brings the message, and the damage factor keeps its
    // neutral value of 1.
    Play("set /CoreCurrencyNamespace/Gems 0\ntap boosterList/DamageBooster/boosterButton\nuntil \"Not enough gems!\"");
    EXPECT_EQ(Duel().damageFactor, 1);
}

// The waiting egg is a little smaller than the same egg on the board, and a booster's texts and owned count take the
// booster's colour.
TEST_F(DuelsTest, TheHolderShowsAWaitingEggSmallerAndBoostersWearTheirColour)
{
    Play("set /DuelsNamespace/Boosters {\"DamageBooster\": 0, \"TimerBooster\": 2, \"ManaBooster\": 0}\n"
         "set /DuelsNamespace/Progression/Progress 4");
    Play("tap enterButton\nuntil summonButton 10\ntap summonButton");
    Node& root = game.GetRuntime().Root();
    // The config is used again after the egg has been dragged to the board, so the reference must
    // stay valid without the holder's item. Both expected sizes come from it, which keeps the test
    // independent of the art of whichever egg was drawn.
    const Eggs::EggConfig& egg = DuelsTestAccess::Holder().Item(0).eggInfo->Config();
    EXPECT_EQ(root.Find("HolderItem0")->Find("eggImage")->Size(),
        (Vec2{0.85f * float(egg.DuelsWidth), 0.85f * float(egg.DuelsHeight)}));
    Play("drag HolderItem0 playerBoard/Slot02\ntap startButtonFace\nuntil BoostersTab/\"Boosters\"");
    EXPECT_EQ(root.Find("playerBoard")->Find("Slot02")->Find("eggImage")->Size(),
        (Vec2{float(egg.DuelsWidth), float(egg.DuelsHeight)}));

    // The count is written as a plain "2". The search for "x2" covers the whole screen, so the
    // battle speed has to be left at its first setting, because the speed button would show that
    // text as well.
    Play("tap boostersTabButton\nexpect boosterList/TimerBooster/amountText/\"2\"\nabsent \"x2\"");
    Node& timer = *root.Find("boosterList")->Find("TimerBooster");
    for (const char* text : {"effectText", "durationText"})
        EXPECT_EQ(dynamic_cast<Text&>(*timer.Find(text)).Style().color, kit::Palettes::Primary.face) << text;
    Node& mana = *root.Find("boosterList")->Find("ManaBooster");
    EXPECT_EQ(dynamic_cast<Text&>(*mana.Find("effectText")).Style().color, kit::Palettes::Secondary.face);
}

TEST_F(DuelsTest, ADamageBoostEndsWithItsCooldownAndWithTheDuel)
{
    // Enemies that the skills don't beat within the boost.
    Play("set /DuelsNamespace/Progression/Progress 200");
    Fight();
    Duels().UseBooster(DuelBoosterType::DamageBooster);
    EXPECT_EQ(Duel().damageFactor, 2);
    game.Pass(16);
    EXPECT_EQ(Duel().damageFactor, 1);

    // The booster is used again just before the duel ends, so that a factor carried over into the
    // next duel would show there as 2.
    Duels().UseBooster(DuelBoosterType::DamageBooster);
    Duels().OnLose("quit");
    Play("until \"DEFEAT\" 5\ntap RewardsReceivedPopUpView/closeButton\ngone RewardsReceivedPopUpView 5");
    Fight();
    EXPECT_EQ(Duel().damageFactor, 1);
}

TEST_F(DuelsTest, AnArenaOpponentsUnknownEggsAreDroppedAndItsLastKillEndsTheDuel)
{
    // Of the three eggs only number 4 gets into the duel; 999 and 102 are dropped. Its 40 stars
    // are cut to 12, so an opponent's data cannot bring in an egg beyond that limit.
    std::vector<Eggs::EggInfo> team{Eggs::EggInfo(4), Eggs::EggInfo(999), Eggs::EggInfo(102)};
    team[0].State.stars = 40;
    Duels().EnterDuels(DuelMode::PVP, DuelOwnerData{100000, 100000, 0, 0, 0}, team, 0);
    Play("until summonButton 10\ntap summonButton\ndrag HolderItem0 playerBoard/Slot02\ntap startButtonFace");
    // Duel() throws when no duel is running, so the pointer is tested first. The condition is
    // asked at each step, including those before the duel exists.
    ASSERT_TRUE(game.StepUntil([] { return Duels().Duel() && Duel().duelIsActive; }, 10));
    EXPECT_THAT(Duel().enemyActiveEggs, testing::SizeIs(1));
    EXPECT_EQ(Duel().enemyActiveEggs[0].State.stars, 12);
    EXPECT_THAT(EnemyIds(), Each(4));
    Play("until \"DEFEAT\" 20");
}

TEST_F(DuelsTest, AnArenaDuelLocksSummonsAndTheHolderForItsLastNinetySeconds)
{
    // An opponent that neither kills nor dies.
    Duels().EnterDuels(DuelMode::PVP, DuelOwnerData{100000, 0, 0, 0, 0}, {Eggs::EggInfo(4)}, 0);
    Play("until summonButton 10\ntap startButtonFace");
    ASSERT_TRUE(game.StepUntil([] { return Duels().Duel() && Duel().duelIsActive; }, 10));
    // This stops half a second before the lock is due, with 90.5 seconds left. The further second
    // leads to 89.5, so the two checks stand on either side of the limit. It relies on the duel
    // clock running at normal speed.
    game.Pass(Duel().timeLeft - 90.5f);
    Play("absent summonButtonLockContainer\nabsent holderView/lockerComponent");
    game.Pass(1);
    Play("expect summonButtonLockContainer\nexpect holderView/lockerComponent");

    // The lock is more than a picture: a tap on it summons nothing and costs nothing.
    const Decimal mana = Duel().currentMana;
    // The tap goes to the button's place on the screen, whatever now lies above it. The mana may
    // grow by itself in the meantime, so it is only required not to fall, as it would if a summon
    // were paid for.
    Playtest::Hand(game).TapAt(Playtest::FindVisible("summonButton").front().rect.Center());
    game.Pass(0.2);
    EXPECT_GE(Duel().currentMana, mana);
}

TEST_F(DuelsTest, TheFarmOpponentPlantsAllItCanAtOnceAndTheFarmEndsWithItsSummary)
{
    // The configuration is changed before the entry, because the opponent's eggs already stand on
    // the board when the summon button appears.
    Duels().Configuration.initialPVEMana = 5;
    const double energy = Held(ItemType::Energy);
    Get<Farm::FarmService>().EnterFarm();
    Play("until summonButton 10");
    EXPECT_THAT(EnemyIds(), ElementsAre(102, 102, 102, 102));
    EXPECT_EQ(Held(ItemType::Energy), energy - Get<Farm::FarmService>().Configuration.EntranceCost);
    Duels().OnLose("quit");
    Play("until \"Farm Summary\" 5");
}

TEST_F(DuelsTest, TheWorldBossStandsAloneAndEveryFightAddsItsDamageToTheScore)
{
    std::vector<int> scores;
    SignalBus::Get<WorldBoss::WorldBossTotalDamageDealtSignal>().Subscribe(&listener,
        [&scores](const WorldBoss::WorldBossTotalDamageDealtPayload& payload) { scores.push_back(payload.Amount); });
    Get<WorldBoss::WorldBossService>().EnterWorldBoss().Forget();
    // Slot32 is row 3, column 2, the same cell in which CreateBoard puts a boss given to it by id.
    Play("until summonButton 10\nexpect enemyBoard/Slot32/hpText");
    EXPECT_THAT(EnemyIds(), ElementsAre(101));
    Play("tap summonButton\ndrag HolderItem0 playerBoard/Slot02\ntap startButtonFace\nwait 5");
    // Read directly before the quit, with no step between, so no later hit can separate it from
    // the announced score. The score is a whole number, hence the cut to int, and ElementsAre also
    // demands that it is announced exactly once.
    const double dealt = Duel().totalDamageDealt;
    EXPECT_GT(dealt, 0);
    Duels().OnLose("quit");
    Play("until enterButton 5\nabsent RewardsReceivedPopUpView");
    EXPECT_THAT(scores, ElementsAre(int(dealt)));
    EXPECT_EQ(Player().GetNamespace<WorldBoss::WorldBossNamespace>().WorldBossTickets, 2);
}

TEST_F(DuelsTest, SkillsChangeTheDuelsFactorsAndUndoTheirOwnChange)
{
    Fight();
    const BattleRushActivatedPayload rush{DuelSource::Player, 0.5_d};
    SignalBus::Get<BattleRushActivatedSignal>().Invoke(rush);
    // A rush of 0.5 divides the speed by 1.5, so 1 becomes 2/3. The button then raises the base
    // speed to 2, giving 4/3, and the end of the rush must leave the full 2. Restoring a speed
    // remembered from the start would wrongly bring back 1.
    EXPECT_NEAR(Duels().DuelSpeed().ToDouble(), 2.0 / 3, 1e-9);
    Play("tap changeBattleSpeedButton");
    EXPECT_NEAR(Duels().DuelSpeed().ToDouble(), 4.0 / 3, 1e-9) << "The speed button keeps the rush's share";
    SignalBus::Get<BattleRushDeactivatedSignal>().Invoke(rush);
    EXPECT_NEAR(Duels().DuelSpeed().ToDouble(), 2, 1e-9);

    SignalBus::Get<SummonTaxActivatedSignal>().Invoke({false, 15});
    // The 15 is a percentage, so the price factor goes from 1 to 1.15. The payload's false picks
    // the enemy's price, and the player's stays as it was.
    EXPECT_EQ(Duel().enemySummonPriceFactor, 1.15_d);
    EXPECT_EQ(Duel().playerSummonPriceFactor, 1);
    SignalBus::Get<SummonTaxDeactivatedSignal>().Invoke({false, 15});
    EXPECT_EQ(Duel().enemySummonPriceFactor, 1);

    Play("tap summonButton");
    SignalBus::Get<DropDiscountActivatedSignal>().Invoke({DuelSource::Player, 0.5_d});
    Play("wait 0.1\nexpect HolderItem0/\"10\"");
    SignalBus::Get<DropDiscountDeactivatedSignal>().Invoke({DuelSource::Player, 0.5_d});
    Play("wait 0.1\nexpect HolderItem0/\"20\"");

    const Decimal mana = Duel().currentMana;
    // The source is the side that uses the skill, so an enemy source takes the mana from the
    // player. No step passes between the reading and the check, which is why exactly half can be
    // expected.
    SignalBus::Get<ReduceEnemyManaSignal>().Invoke({DuelSource::Enemy, 50});
    EXPECT_EQ(Duel().currentMana, mana / 2);
}

TEST_F(DuelsTest, AFullHolderRefusesASummonWithoutPaymentAndASkillMayOpenOneMorePlace)
{
    // Three summons fill the holder and leave 20 mana. The fourth finds no free place, and the
    // unchanged 20 shows that the place is checked before anything is paid.
    Play(R"(tap enterButton
        until summonButton 10
        tap summonButton
        tap summonButton
        tap summonButton
        expect currentManaView/"20"
        tap summonButton
        expect currentManaView/"20")");

    DuelHolderView& holder = DuelsTestAccess::Holder();
    // Item 3 is the single extra place: the first call opens and returns it, a second call has
    // nothing to open and returns null. Locking it again also throws away the egg that waits in
    // it.
    DuelHolderItemView* extra = holder.UnlockExtraSlot();
    ASSERT_EQ(extra, &holder.Item(3));
    EXPECT_EQ(holder.UnlockExtraSlot(), nullptr);
    Play("tap summonButton\nexpect currentManaView/\"10\"");
    EXPECT_TRUE(extra->eggInfo.has_value());
    holder.LockExtraSlot();
    EXPECT_TRUE(extra->IsLocked());
    EXPECT_FALSE(extra->eggInfo.has_value());
}

TEST_F(DuelsTest, ADropOnAManaMarkerPaysTheSideItIsFor)
{
    Fight();
    DuelBoardSlotView& slot = DuelsTestAccess::PlayerBoard().At(1, 1);
    // Both sides have a marker on the same slot, and one drop pays them both: 7 to the player and
    // 5 to the enemy. AutoSummon itself charges nothing, or the player's sum would not be exactly
    // 7 higher.
    slot.ShowManaMarker(true, 7);
    slot.ShowManaMarker(false, 5);
    const Decimal mana = Duel().currentMana;
    const Decimal enemyMana = Duel().enemyCurrentMana;
    DuelsTestAccess::PlayerBoard().AutoSummon(Eggs::EggInfo(1), 1, 1, -1, 0);
    EXPECT_EQ(Duel().currentMana, mana + 7);
    EXPECT_EQ(Duel().enemyCurrentMana, enemyMana + 5);
}

TEST_F(DuelsTest, TheSameSeedGivesTheSameBoardsEveryTime)
{
    // With the weights and the growth that boards have without settings of their own.
    Duels().Configuration.EnemyRarityBands.clear();
    Duels().Configuration.EnemyCountDivisor = 1.2;
    // Generation is fixed by the level alone.
    EXPECT_EQ(DuelUtils::CreateBoard(24, std::nullopt), DuelUtils::CreateBoard(24, std::nullopt));

    const std::array<int, 7> one = DuelUtils::GetTotalEggsByRarityAlgo(1);
    EXPECT_THAT(one, ElementsAre(1, 0, 0, 0, 0, 0, 0));
    // The counts add up to 20, which is the number of cells on a board, so no level can ask for
    // more.
    const std::array<int, 7> full = DuelUtils::GetTotalEggsByRarityAlgo(520);
    EXPECT_THAT(full, ElementsAre(8, 5, 4, 3, 0, 0, 0));

    // A level with more eggs of a rarity keeps those of a level with fewer.
    const auto commons = [](int level) {
        std::array<int, 7> counts = DuelUtils::GetTotalEggsByRarityAlgo(level);
        // Only the commons are kept, so that picks of other rarities cannot blur the comparison.
        std::fill(counts.begin() + 1, counts.end(), 0);
        return DuelUtils::GetSelectedEggsAlgo(counts, DuelUtils::BOARD_SEED);
    };
    EXPECT_EQ(commons(6), commons(24));
    EXPECT_THAT(commons(6), testing::SizeIs(2));

    const DuelUtils::IdGrid boss = DuelUtils::CreateBoard(1, std::vector<int>{101});
    EXPECT_EQ(boss[3][2], 101);
}

TEST_F(DuelsTest, TheSettingsDecideHowFastBoardsGrowAndWhichRaritiesComeFromWhichLevel)
{
    using enum Items::Rarity;
    DuelsConfiguration& settings = Duels().Configuration;
    // The counts below fit shares rounded up and then trimmed. At level 99 there are 17 eggs for
    // weights 1000, 700 and 500: the shares 7.7, 5.4 and 3.9 become 8, 6 and 4, one too many, and
    // the rarest gives it up, leaving 8, 6 and 3. At level 400 all 20 cells are filled, the shares
    // come out whole, and the Exotic eggs keep their 3.
    settings.EnemyCountDivisor = 0.6;
    settings.EnemyRarityBands = {{1, {{Common, 1000}, {Uncommon, 700}, {Rare, 500}}},
        {100, {{Rare, 500}, {Epic, 500}, {Legendary, 400}, {Mythic, 300}, {Exotic, 300}}}};
    struct Case {
        int level;
        std::array<int, 7> counts;
    };
    // The trimming takes the rarest first: an Exotic egg comes only where its share of a full board outlasts it.
    for (const Case& c : std::vector<Case>{{1, {1, 1, 0, 0, 0, 0, 0}}, {10, {3, 2, 1, 0, 0, 0, 0}},
             {99, {8, 6, 3, 0, 0, 0, 0}}, {100, {0, 0, 5, 5, 4, 3, 0}}, {400, {0, 0, 5, 5, 4, 3, 3}}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(DuelUtils::GetTotalEggsByRarityAlgo(c.level), c.counts);
    }
    // Within a band a larger board keeps the eggs of a smaller one.
    const auto picks = [](int level) {
        std::vector<int> ids;
        for (const auto& row : DuelUtils::CreateBoard(level, std::nullopt))
            std::ranges::copy_if(row, std::back_inserter(ids), [](int id) { return id >= 0; });
        // std::ranges::includes needs both lists sorted. Sorting also drops the positions, so a
        // larger board may place the shared eggs elsewhere.
        std::ranges::sort(ids);
        return ids;
    };
    const std::vector<int> small = picks(4);
    const std::vector<int> large = picks(50);
    EXPECT_TRUE(std::ranges::includes(large, small));
    EXPECT_THAT(large, testing::SizeIs(12));

    // A band must start at level 1 and rise, and weigh something.
    for (const std::vector<EnemyRarityBand>& bands : std::vector<std::vector<EnemyRarityBand>>{{{2, {{Common, 1}}}},
             {{1, {{Common, 1}}}, {1, {{Rare, 1}}}}, {{1, {{Common, 0}}}}}) {
        settings.EnemyRarityBands = bands;
        EXPECT_THROW(settings.ValidateFormulas(), std::invalid_argument);
    }
}

TEST_F(DuelsTest, EggsTakeTheirPlacesByType)
{
    DuelUtils::IdGrid grid = DuelUtils::InitBoardAlgo();
    // Eggs of id 3 fill row 3 from the middle outwards, first column 2, then 1, then 3, while id 1
    // goes to row 0. An empty cell holds -1, and 4 eggs on 20 cells leave 16 of them.
    for (const int id : {3, 3, 3, 1})
        DuelUtils::InsertToBoardAlgo(grid, id);
    EXPECT_EQ(grid[3][2], 3);
    EXPECT_EQ(grid[3][1], 3);
    EXPECT_EQ(grid[3][3], 3);
    EXPECT_EQ(grid[0][2], 1);
    EXPECT_EQ(std::accumulate(grid.begin(), grid.end(), 0,
                  [](int sum, const auto& row) { return sum + int(std::ranges::count(row, -1)); }),
        16);
}

TEST_F(DuelsTest, TheEnemySideFightsAtTheStageLevelWithTheCurvesStepAndTheFarmTwoLevelsBelow)
{
    DuelsConfiguration& settings = Duels().Configuration;
    settings.DynamicCurve = true;
    settings.OptimizedCurveArray = {10, 5};
    struct Case {
        DuelMode mode;
        int progress;
        int level;
    };
    // The last wave of a stage fights above its own number: with this curve, wave 20 counts as
    // level 25, while wave 21 is plain 21. The farm takes progress less two but not below 1, so 3
    // gives 1 and 10 gives 8.
    const std::vector<Case> cases{{DuelMode::PVE, 20, 25}, {DuelMode::PVE, 21, 21}, {DuelMode::Farm, 1, 1},
        {DuelMode::Farm, 3, 1}, {DuelMode::Farm, 10, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} at progress {}", NameOf(c.mode), c.progress));
        // The energy is filled up for each case, so that the entries before it cannot leave too
        // little for this one.
        Play(fmt::format("set /EnergyNamespace/Energy 50\nset /DuelsNamespace/Progression/Progress {}", c.progress));
        if (c.mode == DuelMode::Farm)
            Get<Farm::FarmService>().EnterFarm();
        else
            Play("tap enterButton");
        Play("until summonButton 10");

        const DuelOwnerData& enemy = Duel().enemyOwnerData;
        EXPECT_EQ(enemy.Health, std::floor(DuelUtils::ComputeHealth(c.level, 1)));
        const bool stage = c.mode == DuelMode::PVE;
        // A farm opponent has health but neither damage nor chances, so those three values are 0
        // in its cases.
        EXPECT_EQ(enemy.Damage, stage ? std::floor(DuelUtils::ComputeDamage(c.level, 1)) : 0);
        EXPECT_EQ(enemy.DodgeChance, stage ? DuelUtils::ComputeEnemyDodgeChance(c.level) : 0);
        EXPECT_EQ(enemy.DoubleDamageChance, stage ? DuelUtils::ComputeEnemyDoubleDamageChance(c.level) : 0);

        Duels().OnLose("quit");
        Play("until RewardsReceivedPopUpView 5\ntap RewardsReceivedPopUpView/closeButton\n"
             "gone RewardsReceivedPopUpView 5");
    }
}

TEST_F(DuelsTest, TargetsAreChosenFromTheFrontAndNoneFindsNothingOnAnEmptyRow)
{
    Fight();
    DuelBoardView& board = DuelsTestAccess::PlayerBoard();
    const auto any = [](const DuelBoardSlotView& slot) { return slot.HasEgg(); };
    // Fight has put a single egg at row 0, column 2. Closer names a slot once at most, so asking
    // for 3 yields 1, whereas None fills the number asked for by repeating the egg. With no
    // candidate, None has to return an empty list instead of looking on for one.
    EXPECT_THAT(board.GetVulnerableEgg(3, any, DuelsVulnerableEggAlgo::Closer), ElementsAre(&board.At(0, 2)));
    EXPECT_THAT(board.GetVulnerableEgg(3, any, DuelsVulnerableEggAlgo::None),
        ElementsAre(&board.At(0, 2), &board.At(0, 2), &board.At(0, 2)));
    EXPECT_THAT(board.GetVulnerableEgg(0, any, DuelsVulnerableEggAlgo::Random), IsEmpty());

    DuelBoardView& enemy = DuelsTestAccess::EnemyBoard();
    EXPECT_THAT(enemy.GetVulnerableEgg(
                    2, [](const DuelBoardSlotView& slot) { return slot.row == 0 && slot.HasEgg(); },
                    DuelsVulnerableEggAlgo::None),
        IsEmpty());
}

// One whole duel, played by script on a game of its own, down to the last hit.
std::vector<double> PlayDuel(std::uint64_t seed)
{
    // The duel gets a game of its own and not the fixture's, because everything random in it has
    // to follow from the given seed.
    Playtest::PlayedGame game({.seed = seed});
    Playtest::Script script{game};
    game.Start();
    const std::string folder = Platform::DefaultAssetsFolder() + "/../play";
    script.Run(std::string("include common/home.inc\ninclude common/seen-features.inc") +
            R"(
        restart
        include common/home.inc
        set /CollectionNamespace/Eggs/2/state/isUnlocked true
        set /CollectionNamespace/Eggs/3/state/isUnlocked true
        set /CollectionNamespace/EggSlots [{"Status": "Busy", "EggId": 1}, {"Status": "Busy", "EggId": 2}, {"Status": "Busy", "EggId": 3}]
        set /DuelsNamespace/Progression/Progress 3
        tap enterButton
        until summonButton 10
        tap summonButton
        tap summonButton
        tap summonButton
        tap startButtonFace
        wait 6
        drag HolderItem0 playerBoard/Slot02
        wait 8)",
        "test", folder);
    // The duel and the boards belong to the running game, so all the numbers are copied out before
    // Kill.
    const DuelData& duel = *ServiceLocator::Get<DuelsService>().Duel();
    std::vector<double> outcome{duel.timeLeft, duel.totalDamageDealt, double(duel.totalKilledEggs),
        duel.currentMana.ToDouble(), DuelsTestAccess::EnemyBoard().GetCurrentTotalHealth(),
        DuelsTestAccess::PlayerBoard().GetCurrentTotalHealth()};
    // The eggs that the summons drew.
    for (int i = 1; i < 3; ++i) {
        const DuelHolderItemView& item = DuelsTestAccess::Holder().Item(i);
        outcome.push_back(item.eggInfo ? item.eggInfo->State.id : -1);
    }
    game.Kill();
    // Asked after Kill, so that failures raised while the game shuts down count as well.
    EXPECT_THAT(game.TakeFailures(), IsEmpty());
    return outcome;
}

TEST(DuelsSeedTest, TheSameSeedGivesTheSameDuel)
{
    const std::vector<double> first = PlayDuel(5);
    // Entry 1 is the damage dealt. It must be above zero, or two duels in which nothing happened
    // would pass as equal. The second run is then compared to the last bit, without a tolerance.
    EXPECT_GT(first[1], 0) << testing::PrintToString(first);
    EXPECT_EQ(PlayDuel(5), first);
}

} // namespace

// These accessors follow the service's current _screen at each call. They need a duel screen to be
// there, and a reference taken from one is good only as long as that screen.
DuelBoardView& DuelsTestAccess::EnemyBoard()
{
    return *ServiceLocator::Get<DuelsService>()._screen->enemyBoard;
}

DuelHolderView& DuelsTestAccess::Holder()
{
    return *ServiceLocator::Get<DuelsService>()._screen->holderView;
}

DuelBoardView& DuelsTestAccess::PlayerBoard()
{
    return *ServiceLocator::Get<DuelsService>()._screen->playerBoard;
}

} // namespace Duels
