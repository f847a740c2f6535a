/*
 * Follows the home screen through entering, tab changes, locked tabs and rewards that fly to the
 * top bar. The reward cases keep two values apart: the wallet, which a case changes at once, and
 * the text of the counters, which must hold the old amount until the icons have landed. Time moves
 * only when a case passes it or plays a script, so each check belongs to a definite moment of the
 * flight.
 */
#include "ui/home/HomeService.h"
#include "framework/startup/GameManager.h"
#include "items/ItemsService.h"
#include "player/record/CoreCurrencyNamespace.h"
#include "player/record/CurrentPartition.h"
#include "shell/tutorials/TutorialSignals.h"
#include "support/GameTest.h"
#include "ui/home/view/HomeTab.h"
#include "ui/home/view/HomeView.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopUpService.h"
#include "ui/popups/view/EndEventPopUp.h"

namespace {

using Items::ItemState;
using Items::ItemType;

struct HomeServiceTest : GameTest, Owner {
    void SetUp() override
    {
        EnterHome();
        Wallet().SetGold(100);
        Wallet().SetGems(10);
        // Gives the top bar time to settle on the new amounts, so that later checks can start from
        // "100 10".
        game.Pass(1.5);
    }

    static CoreCurrencyNamespace& Wallet() { return CurrentPartition<CoreCurrencyNamespace>(); }
    Node& Find(std::string_view name) const { return *game.GetRuntime().Root().Find(name); }

    static void Announce(const std::vector<std::pair<ItemType, double>>& amounts)
    {
        std::vector<ItemState> rewards;
        rewards.reserve(amounts.size());
        for (const auto& [type, amount] : amounts)
            rewards.push_back(ItemState::CreateItem(type, amount));
        SignalBus::Get<TriggerHomeRewardsSignal>().Invoke(rewards);
    }

    // Counts the active children only; an icon that is present but inactive is not in flight.
    int IconsInFlight() const
    {
        return int(std::ranges::count_if(Find("RewardFlyInView").Find("flyingCoins")->Children(), &Node::IsActive));
    }

    // Reads the texts of the top bar and not the wallet, so the result can lag behind while
    // rewards are on their way.
    std::string Shown() const
    {
        const auto amount = [this](const char* counter) {
            return dynamic_cast<Text&>(*Find("topBar").Find(counter)->Find("amount")).GetText();
        };
        return amount("goldCounter") + " " + amount("gemsCounter");
    }
};

TEST_F(HomeServiceTest, EnteringAlwaysEndsOnTheStageTab)
{
    std::string heard;
    SignalBus::Get<HomeModeChangedSignal>().Subscribe(this, [&](HomeMode mode) { heard += NameOf(mode) + " "; });
    SignalBus::Get<HomeEnteredSignal>().Subscribe(this, [&] { heard += "entered "; });
    SignalBus::Get<Tutorials::StartTutorialSignal>().Subscribe(this, [&](Tutorials::TutorialId id) {
        if (id == Tutorials::TutorialId::NewPlayer)
            heard += "tutorial ";
    });
    Get<HomeService>().OpenScenario(HomeMode::Inventory);
    Get<HomeService>().OpenScenario(HomeMode::Inventory);
    // An unknown mode throws and changes nothing: the script below still finds the inventory open,
    // and nothing more is heard.
    EXPECT_THROW(Get<HomeService>().OpenScenario(HomeMode::None), std::out_of_range);
    Play("expect InventoryPage\nabsent StagePage");

    // Set away from the lobby so that the last check proves EnterHome puts the state back.
    GameManager::Instance().GameState = KGGameState::Battle;
    Get<HomeService>().EnterHome();
    Play("expect StagePage\nabsent InventoryPage");
    // Opening the same tab twice is announced twice. On entry the tutorial comes first, then the
    // entered signal, and the change to the stage tab last.
    EXPECT_EQ(heard, "Inventory Inventory tutorial entered Stage ");
    EXPECT_EQ(GameManager::Instance().GameState, KGGameState::Lobby);
}

TEST_F(HomeServiceTest, ALockedTabSaysWhatOpensItAndHidesItsRedDot)
{
    static const std::optional<KGCondition> levelThree = KGCondition{KGConditionType::MinimumLevel, 3};
    HomeTab& tab = dynamic_cast<HomeView&>(Find("HomeView")).Tab(HomeMode::Stage);
    tab.LockUntil(levelThree);
    // The dot is switched on while the tab is locked, so its absence in the script is the work of
    // the lock.
    tab.RedDot().SetActive(true);
    Play("until StageTab/lock/\"Level 3\" 1\nexpect StageTab/label/\"Stage\"\nabsent StageTab/redDot");
    Play("set /LevelNamespace/Level 3\ngone StageTab/lock 1\nexpect StageTab/\"Stage\"");
}

TEST_F(HomeServiceTest, RewardsWaitForPopUpsAndThenFlyOneAfterAnother)
{
    Get<PopUpService>().Open<EndEventPopUp>();
    // For this batch ten icons are counted later, those of the 500 gold. The half coin and the
    // flag add none.
    Announce({{ItemType::Gold, 500}, {ItemType::Gold, 0.5}, {ItemType::PirateFlag, 4}});
    Announce({{ItemType::Gems, 3}});
    // The wallet already has the new amounts, yet the counters stay at "100 10" for as long as the
    // pop-up is open.
    Wallet().SetGold(600);
    Wallet().SetGems(13);
    game.Pass(3);
    EXPECT_EQ(IconsInFlight(), 0);
    EXPECT_EQ(Shown(), "100 10");

    Play("tap closeButton\nuntil flyingAmountText/\"500\" 1");
    EXPECT_EQ(IconsInFlight(), 10);
    game.Pass(0.9);
    EXPECT_EQ(Shown(), "100 10");

    // The gems start after the gold. At this moment the gold counter has moved on to 600 while the
    // gems still read 10, so each counter is released by its own reward.
    Play("until flyingAmountText/\"3\" 1\nwait 0.7");
    EXPECT_EQ(IconsInFlight(), 3);
    EXPECT_EQ(Shown(), "600 10");
    game.Pass(0.7);
    EXPECT_EQ(IconsInFlight(), 0);
    EXPECT_EQ(Shown(), "600 13");
}

TEST_F(HomeServiceTest, NothingThatGoesWrongLeavesACounterFrozen)
{
    Node& target = Find("HomeView").Add(Make());
    // Three troubles are prepared: an empty announcement, a gold reward whose configuration is
    // gone, and a gem target that is destroyed 0.1 seconds after the start. The one failure
    // reported names the gold, and both counters must still end on the wallet's amounts.
    Get<HomeService>().RegisterRewardTarget(ItemType::Gems, target);
    Get<Items::ItemsService>().Configuration.ItemsConfigByType.Erase(ItemType::Gold);

    Announce({});
    Announce({{ItemType::Gold, 500}, {ItemType::Gems, 5}});
    Wallet().SetGold(600);
    Wallet().SetGems(15);
    game.Pass(0.1);
    target.Destroy();
    game.Pass(2);
    EXPECT_EQ(Shown(), "600 15");
    EXPECT_THAT(game.TakeFailures(), testing::ElementsAre(testing::HasSubstr("Gold")));

    // The top bar's counter is the target again, and the gate is free.
    Announce({{ItemType::Gems, 2}});
    // Two icons are up without any time having passed, so the earlier trouble left no reward
    // blocking the queue.
    EXPECT_EQ(IconsInFlight(), 2);
}

} // namespace
