/*
 * Checks what a player can do with eggs: unlock them, raise their stars, and put them into or take
 * them out of team slots, first through the service and then through the inventory tab and the
 * details pop-up. Tests write the egg states, slots and prices directly, then either call the
 * service or play a script of taps and look at the visible texts and buttons. Because the screens
 * read the same saved data as the service, the arrangement has to be in place before the script
 * opens them.
 */
#include "duels/DuelsService.h"
#include "engine/widgets/Button.h"
#include "items/ItemsService.h"
#include "items/eggs/EggsTest.h"
#include "items/eggs/InventorySignals.h"
#include "items/eggs/view/EggView.h"
#include "player/accounts/UserService.h"
#include "shell/tutorials/TutorialSignals.h"
#include "skills/IDuelSkillManager.h"

namespace Eggs {
namespace {

using testing::ElementsAre;

class InventoryTest : public EggsTest, public Owner {
protected:
    static double Gems() { return Get<Items::ItemsService>().GetTotalAvailable(Items::ItemType::Gems); }
};

TEST_F(InventoryTest, UnlockingTakesTheFirstRowsShardsOnceAndNoGems)
{
    const double gems = Gems();
    // The first price row asks for 10 shards, so 9 are refused and 23 leave 13. The repeated call
    // on the unlocked egg fails and takes nothing more.
    StateOf(2).shards = 9;
    EXPECT_FALSE(Inventory().UnlockEgg(2));

    StateOf(2).shards = 23;
    EXPECT_TRUE(Inventory().UnlockEgg(2));
    EXPECT_FALSE(Inventory().UnlockEgg(2));
    EXPECT_EQ(StateOf(2), (EggState{.id = 2, .isUnlocked = true, .shards = 13, .level = 1}));
    EXPECT_EQ(Gems(), gems);
}

TEST_F(InventoryTest, AStarNeedsAnUnlockedEggAndBothPrices)
{
    // Row 3 is the price of going from three stars to four; the row is indexed by the stars the
    // egg has now.
    Collection().Configuration.starsUpgradeConfig[3] = {.ShardsRequire = 30, .GemsRequire = 100};
    std::vector<int> counted;
    SignalBus::Get<EggRankUpSignal>().Subscribe(this,
        [&](const EggRankUpSignalPayload& payload) { counted.push_back(payload.Id); });

    // After the one case that succeeds, each case breaks a single condition: one shard short, one
    // gem short, a locked egg, and an egg already at 12 stars. A refusal must leave shards and
    // gems untouched.
    const struct {
        bool isUnlocked;
        int stars, shards, gems;
        bool rises;
    } cases[] = {{true, 3, 30, 100, true}, {true, 3, 29, 100, false}, {true, 3, 30, 99, false},
        {false, 3, 30, 100, false}, {true, 12, 9999, 9999, false}};
    for (const auto& [isUnlocked, stars, shards, gems, rises] : cases) {
        StateOf(2) = {.id = 2, .isUnlocked = isUnlocked, .shards = shards, .stars = stars};
        Play(fmt::format("set /CoreCurrencyNamespace/Gems {}", gems));
        EXPECT_EQ(Inventory().UpgradeEgg(2), rises);
        EXPECT_EQ(StateOf(2).stars, stars + rises);
        EXPECT_EQ(StateOf(2).shards, rises ? 0 : shards);
        EXPECT_EQ(Gems(), rises ? 0 : gems);
    }
    // The payload's Id carries the new star count, 4, and not the egg's id, which is 2. The four
    // refusals send no signal.
    EXPECT_THAT(counted, ElementsAre(4));
}

TEST_F(InventoryTest, OnlyUnlockedEggsFillOnlyOpenSlots)
{
    EXPECT_FALSE(Inventory().SummonEgg(2));
    // Egg 1 already holds the first slot; the same egg may fill a second one. That uses up the
    // open slots, and the remaining three stay at -1.
    EXPECT_TRUE(Inventory().SummonEgg(1));
    EXPECT_FALSE(Inventory().HasRoomInTeam());
    EXPECT_FALSE(Inventory().SummonEgg(1));
    EXPECT_THAT(SlottedIds(), ElementsAre(1, 1, -1, -1, -1));

    // With the egg in two slots, one call empties just the first of them. Egg 2 is in no slot, so
    // removing it reports false.
    EXPECT_TRUE(Inventory().RemoveEgg(1));
    EXPECT_FALSE(Inventory().RemoveEgg(2));
    EXPECT_THAT(SlottedIds(), ElementsAre(-1, 1, -1, -1, -1));
}

TEST_F(InventoryTest, TheSummonButtonShowsForAMetConditionAndPressesForAnEmptySlot)
{
    // Six conditions are met for five slots, and every slot holds an egg: shown, but there is nowhere to put it.
    Inventory().Configuration.SlotsCondition.assign(6, KGCondition{KGConditionType::MinimumLevel, 1});
    for (EggSlot& slot : Collection().Data().EggSlots)
        slot = {EggSlotStatus::Busy, 1};
    const auto summon = [this] {
        return dynamic_cast<const Button*>(game.GetRuntime().Root().Find("summonEggButton"));
    };
    Play("tap InventoryTab\ntap EggFlameclaw\nexpect summonEggButton");
    EXPECT_FALSE(summon()->IsInteractable());

    // The fifth slot is now the one place to go. The details are closed and opened again before
    // the button is pressed, and the egg must land in that slot.
    Collection().Data().EggSlots[4] = {EggSlotStatus::Empty, -1};
    Play("back\ntap EggFlameclaw\ntap summonEggButton");
    EXPECT_THAT(SlottedIds(), ElementsAre(1, 1, 1, 1, 1));
}

TEST_F(InventoryTest, TheDetailsEggReportsATapWhileItsClicksAreEnabled)
{
    int taps = 0;
    // The subscription is keyed to the details egg. The script also taps the same egg in the list,
    // and that tap must not be counted.
    SignalBus::Get<EggPointerClickEventSignal>().Subscribe("EggInfo", this, [&taps](const PointerEvent&) { ++taps; });
    Play("tap InventoryTab\ntap EggFlameclaw\ntap EggInfoFullScreenPopUp/eggImage");
    EXPECT_EQ(taps, 1);

    auto* view = game.GetRuntime().Root().Find("EggInfoFullScreenPopUp")->Find("eggImage")->GetComponent<EggView>();
    ASSERT_NE(view, nullptr);
    // Turning clicks off on the view silences the signal, so the same tap leaves the count at 1.
    view->SetClicksEnabled(false);
    Play("tap EggInfoFullScreenPopUp/eggImage");
    EXPECT_EQ(taps, 1);
}

TEST_F(InventoryTest, TheTutorialStartsWhenTheTabIsShownAndBeforeItsEggsAre)
{
    std::vector<std::string> seen;
    // The handler runs while the tab is still opening, so it records the state of the screen at
    // the moment of the signal: the view is already active, but the egg holders do not exist yet.
    // Checking after the script would come too late to see that order.
    SignalBus::Get<Tutorials::StartTutorialSignal>().Subscribe(this, [&](Tutorials::TutorialId id) {
        if (id != Tutorials::TutorialId::Inventory)
            return;
        const Node& root = game.GetRuntime().Root();
        seen.push_back(fmt::format("shown {}, holders {}", root.Find("InventoryView")->IsActive(),
            root.Find("EggFlameclaw") != nullptr));
    });
    Play("tap InventoryTab");
    EXPECT_THAT(seen, ElementsAre("shown true, holders false"));
}

TEST_F(InventoryTest, TheArrowsPassOverEmptySlotsAndLockedEggs)
{
    StateOf(3).Unlock(0);
    StateOf(100).Unlock(0);
    // Slot 1 stays empty between eggs 1 and 100, so the right arrow has to jump from the first
    // slot to the third. Each end of the team hides the arrow that would lead beyond it. Opened
    // from the list instead, the arrows walk the unlocked eggs.
    Collection().Data().EggSlots[2] = {EggSlotStatus::Busy, 100};
    Play(R"(tap InventoryTab
        tap characterStages/button
        absent leftEggButton
        tap rightEggButton
        expect eggNameText/"Black Dragon"
        absent rightEggButton
        back
        tap EggPebblehorn
        expect eggNameText/"Pebblehorn"
        tap leftEggButton
        expect eggNameText/"Flameclaw")");
}

TEST_F(InventoryTest, ALockedEggCanOnlyBeLookedAt)
{
    // A locked egg still shows its upgrade button and the 10 shards it costs, but offers no way
    // into or out of the team and no arrow to the right.
    Play(R"(tap InventoryTab
        tap EggBluefin
        expect eggCurrentAndTargetExpText/"0/0"
        expect eggCurrentAndTargetShardsText/"0/10"
        expect upgradeEggButton
        absent summonEggButton
        absent removeEggButton
        absent rightEggButton)");
}

TEST_F(InventoryTest, TheLastStarEndsTheClimb)
{
    // One star below the limit of 12, with enough shards and gems for the last price. After the
    // tap the details say so and lose the button, and the egg's holder in the list shows its own
    // text.
    StateOf(1).stars = 11;
    StateOf(1).shards = 250;
    Play(R"(set /CoreCurrencyNamespace/Gems 5000
        tap InventoryTab
        tap EggFlameclaw
        tap upgradeEggButton
        expect "Maximum"
        absent upgradeEggButton
        tap closeButton
        expect EggFlameclaw/"Max Rank")");
}

TEST_F(InventoryTest, TheDetailsCutLongFactorsAndDescribeTheSkillAtTheEggsStars)
{
    // Stands in for the real skill so that the description reveals which rank it was asked for;
    // the pop-up must pass the egg's stars, here 2.
    struct Skill : Duels::IDuelSkillManager {
        Sprite SkillIcon() const override { return {}; }
        std::string Description(int rank) const override { return fmt::format("Burns at rank {}", rank); }
        Decimal ChargeDuration(int /*rank*/) const override { return 5; }
        void Activate(const Duels::DuelOwnerData&, Duels::DuelBoardSlotView&, TargetFinder) override {}
    } skill;
    Get<Duels::DuelsService>().Configuration.duelSkillManagers.Set(Duels::DuelSkill::FlameBurst, &skill);
    // Two stars give 1234.5678 * 1.2 = 1481.48136. The text is cut by length rather than rounded,
    // which leaves the bare point at the end of "x1481.".
    ChangeEntry(1, [](EggConfig& entry) { entry.HP = 1234.5678_d; });
    StateOf(1).stars = 2;

    Play(R"(tap InventoryTab
        tap EggFlameclaw
        expect eggHealthFactorText/"x1481."
        absent eggHealthFactorText/"x1481.4"
        expect skillName/"Flame Burst"
        expect "Burns at rank 2")");
}

TEST_F(InventoryTest, TheTabWearsADotUntilItsTutorialHasBeenShown)
{
    // Taking the id off the list makes the tutorial count as not yet shown, which is what the dot
    // depends on. Marking it puts the id back.
    std::erase(Get<UserService>().User().alreadyShowedTutorialIds, Tutorials::TutorialId::Inventory);
    Play("tap WorkshopTab\nexpect InventoryTab/redDot");
    Get<UserService>().MarkTutorial(Tutorials::TutorialId::Inventory);
    Play("tap InventoryTab\nabsent InventoryTab/redDot");
}

} // namespace
} // namespace Eggs
