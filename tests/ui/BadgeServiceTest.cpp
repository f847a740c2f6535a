/*
 * Runs the badge service inside a started game and checks it from both ends: what it holds under
 * an id and what the player finds on the screen. A case builds badge data, registers it through
 * the fixture and then either reads the ids back from a container in child order or plays a script
 * against the named views. Registered callbacks stay with the service and run later, during the
 * script, so they write to counters that the case reads afterwards. Home has to be entered and its
 * dynamic badges dropped before a case registers its own.
 */
#include "ui/badges/BadgeService.h"
#include "player/worlds/WorldsSignals.h"
#include "support/GameTest.h"
#include "ui/badges/BadgeSignals.h"
#include "ui/badges/view/BadgesView.h"
#include "ui/home/HomeSignals.h"

namespace {

// Its badges are named by single letters, and it starts without those of the game's features.
struct BadgeServiceTest : GameTest, Owner {
    void SetUp() override
    {
        // The order matters: the signal takes away the dynamic badges that are there when it is
        // sent, so it has to follow the entry into home. Otherwise other badges could stand among
        // the single letters that Order collects.
        EnterHome();
        SignalBus::Get<WorldsScreenOpenedSignal>().Invoke();
    }

    static BadgeService& Badges() { return Get<BadgeService>(); }
    Node& Find(std::string_view name) const { return *game.GetRuntime().Root().Find(name); }

    static KGBadgeData Data(char id, BadgeLocation location, int priority = 0)
    {
        // IsDynamic makes these badges the kind that the worlds signal removes. A case that needs
        // one to survive the signal builds its data by hand and leaves the flag out.
        return {.EventId = {id}, .Title = {id}, .Priority = priority, .IsDynamic = true, .Location = location};
    }

    Ref<KGBadgeView> Register(const KGBadgeData& data, bool red = false,
        Items::ItemType type = Items::ItemType::Unknown)
    {
        // The slot goes in empty and comes back holding the view made for the badge. The red flag
        // is captured by value because the predicate is asked again long after this call has
        // returned.
        BadgeSlot slot;
        Badges().RegisterBadge(slot, data, [this] { ++opened; }, [red] { return red; }, type);
        return slot.Value;
    }

    // Reads the children in their order in the container, so the string shows the sorting as well
    // as the membership. The cast to a reference throws if a child is not a badge view.
    std::string Order(std::string_view container) const
    {
        std::string ids;
        for (Node* badge : Find(container).Children())
            ids += dynamic_cast<KGBadgeView&>(*badge).Data->EventId;
        return ids;
    }

    int opened = 0;
};

TEST_F(BadgeServiceTest, ColumnsAreSortedByPriorityAndOverflowIntoTheMenu)
{
    // Sorted by priority this is c 9, d 7, a 5, b 5, e 1. The equal a and b keep the order of
    // their registration, and the column has four places, so e goes to the menu.
    Register(Data('a', BadgeLocation::LobbyLeft, 5));
    Register(Data('b', BadgeLocation::LobbyLeft, 5));
    Register(Data('c', BadgeLocation::LobbyLeft, 9));
    Register(Data('d', BadgeLocation::LobbyLeft, 7));
    Register(Data('e', BadgeLocation::LobbyLeft, 1));
    EXPECT_EQ(Order("leftBadges"), "cdab");
    EXPECT_EQ(Order("menuBadges"), "e");
}

// What a column shows depends on which badges there are, not on the order in which their features registered them:
// a badge that comes late and ranks higher takes the place of the lowest, which goes into the menu.
TEST_F(BadgeServiceTest, AColumnKeepsItsHighestBadgesWhateverOrderTheyCameIn)
{
    for (const auto& [id, priority] :
        std::vector<std::pair<char, int>>{{'e', 1}, {'d', 2}, {'b', 8}, {'c', 5}, {'a', 9}})
        Register(Data(id, BadgeLocation::LobbyLeft, priority));
    EXPECT_EQ(Order("leftBadges"), "abcd");
    EXPECT_EQ(Order("menuBadges"), "e");

    // With 7, x belongs between b 8 and c 5. That makes d the fifth, and in the menu it stands
    // before e because 2 is more than 1.
    Register(Data('x', BadgeLocation::LobbyLeft, 7));
    EXPECT_EQ(Order("leftBadges"), "abxc");
    EXPECT_EQ(Order("menuBadges"), "de");
    Badges().UnRegisterBadge("a");
    EXPECT_EQ(Order("leftBadges"), "bxcd") << "a place that opens up takes the best of the menu";
    EXPECT_EQ(Order("menuBadges"), "e");
}

TEST_F(BadgeServiceTest, TheMenuGrowsDownwardsByRowsOfSix)
{
    for (const char id : std::string("abcdef"))
        Register(Data(id, BadgeLocation::Menu));
    // The menu is opened before it is measured. Six badges fill one row of 220, the seventh starts
    // a second and makes it 440, and an unchanged y means that the top edge stays put.
    dynamic_cast<BadgesView&>(Find("badges")).SetMenuOpen(true);
    const Rect six = Find("menuBadges").ScreenRect();
    Register(Data('g', BadgeLocation::Menu));
    const Rect seven = Find("menuBadges").ScreenRect();
    EXPECT_EQ(six.height, 220);
    EXPECT_EQ(seven.height, 440);
    EXPECT_EQ(seven.y, six.y);
}

TEST_F(BadgeServiceTest, OnlyARedBadgeInTheMenuLightsItsButton)
{
    // This one is red but sits in the column, so it must leave the menu's button dark. The script
    // waits for its dot first, which proves that the red state has been evaluated before the
    // button is checked.
    Register(Data('a', BadgeLocation::LobbyLeft), true);
    Register(Data('b', BadgeLocation::Menu));
    Play("until aBadge/redDot 1\nabsent menuButtonRedIndication");
    Register(Data('c', BadgeLocation::Menu), true);
    Play("until menuButtonRedIndication 1\ntap featureIconsMenuButton\nexpect cBadge/redDot");
    // Closes the menu in two ways, by going back and by tapping menuButton, and expects c to
    // disappear each time.
    Play("back\ngone cBadge 1\ntap featureIconsMenuButton\ntap menuButton\ngone cBadge 1");
}

TEST_F(BadgeServiceTest, ALockedBadgeOnlyTellsWhatUnlocksIt)
{
    std::string clicked;
    SignalBus::Get<BadgeClickedSignal>().Subscribe(this, [&](const std::string& id) { clicked += id; });
    KGBadgeData data = Data('a', BadgeLocation::LobbyRight);
    data.Condition = KGCondition{KGConditionType::MinimumLevel, 10};
    int count = 0;
    // Registered as red and with a counter, so that the missing dot and counter below are due to
    // the lock and not to a badge with nothing to show. The predicate holds count by reference,
    // which lets the later write reach it.
    const Ref<KGBadgeView> badge = Register(data, true);
    badge->AttachCounterPredicate([&count] { return count; });

    Play("until aBadge/\"Level 10\" 1\nabsent aBadge/redDot\nabsent aBadge/counterText");
    Play("tap aBadge\nuntil \"Unlocks at Level 10\" 1");
    EXPECT_EQ(opened, 0);

    // Lowering the requirement in the view's own data is enough to open the badge; it is not
    // registered again.
    badge->Data->Condition->valueRequire = 1;
    Play("tap aBadge\nabsent aBadge/lockContainer\nexpect aBadge/redDot\nexpect aBadge/counterText/\"0\"");
    EXPECT_EQ(opened, 1);
    // The click signal is sent for the locked tap too, while the badge's own action ran just for
    // the second one. Two letters against one opening show the difference.
    EXPECT_EQ(clicked, "aa");

    // Zero is a count that is shown, as the script above expects, whereas a negative number hides
    // the counter.
    count = -1;
    Play("gone aBadge/counterText 1");
}

// A countdown to a feature that can't be entered yet tells nothing: the locked badge shows its name and its condition,
// and the countdown once it is open.
TEST_F(BadgeServiceTest, ALockedBadgeWithATimerShowsItsConditionInstead)
{
    KGBadgeData data = Data('a', BadgeLocation::LobbyRight);
    data.Title = "Rankings";
    data.ShouldDisplayTimer = true;
    data.Condition = KGCondition{KGConditionType::MinimumLevel, 10};
    const Ref<KGBadgeView> badge = Register(data);
    // The time is set while the badge is locked and never again. It has to be kept, since the
    // unlocked badge is expected to show it below.
    badge->UpdateTimer("3D 11H");
    Play("wait 0.1\nexpect aBadge/\"Rankings\"\nexpect aBadge/conditionText/\"Level 10\"\nabsent aBadge/\"3D 11H\"");
    badge->Data->Condition->valueRequire = 1;
    Play("wait 0.1\nexpect aBadge/timerText/\"3D 11H\"\nabsent aBadge/conditionText");
}

TEST_F(BadgeServiceTest, TheFirstRegistrationOfAnIdOutlivesADuplicate)
{
    const Ref<KGBadgeView> first = Register(Data('a', BadgeLocation::LobbyLeft));
    // The second registration gets a view of its own. Destroying that view must not take the entry
    // of the first with it, although both carry the same id.
    Register(Data('a', BadgeLocation::LobbyRight))->Destroy();
    game.Step();
    EXPECT_EQ(Badges().GetBadge("a"), &*first);

    Badges().UnRegisterBadge("a");
    // Unregistering destroys the view, so the reference held here turns empty. TryUpdateTimer
    // accepts such a reference and answers false.
    EXPECT_FALSE(first);
    EXPECT_FALSE(Badges().IsBadgeRegistered("a"));
    EXPECT_FALSE(KGBadgeViewExtensions::TryUpdateTimer(first, "1h"));
}

TEST_F(BadgeServiceTest, TheWorldsScreenTakesAwayDynamicBadgesAndTheirRewardTargets)
{
    const auto announceTicket = [] {
        SignalBus::Get<TriggerHomeRewardsSignal>().Invoke(
            {Items::ItemState::CreateItem(Items::ItemType::ArenaTicket, 1)});
    };
    Register(Data('a', BadgeLocation::LobbyLeft), false, Items::ItemType::ArenaTicket);
    Register(Data('b', BadgeLocation::Menu));
    // This slot already holds a view when it is registered, unlike the empty ones in Register. Its
    // data does not set IsDynamic, and so it outlasts the signal.
    BadgeSlot placed{dynamic_cast<BadgesView&>(Find("badges")).PlaceBadge(BadgeSpot::BottomLeft)};
    Badges().RegisterBadge(placed, {.EventId = "c"}, [] {}, [] { return false; });
    announceTicket();
    Play("until coin 1\ngone coin 2");

    SignalBus::Get<WorldsScreenOpenedSignal>().Invoke();
    EXPECT_FALSE(Badges().IsBadgeRegistered("a") || Badges().IsBadgeRegistered("b"));
    EXPECT_TRUE(Badges().IsBadgeRegistered("c"));
    // The same reward brought a coin while a was registered for its item type. With the badge gone
    // there is no target left, so nothing may fly.
    announceTicket();
    Play("wait 0.3\nabsent coin");
}

} // namespace
