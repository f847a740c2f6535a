/*
 * Checks the views that show a reward: amounts, tiles, a widget and a tooltip. The fixture stores
 * one chest of each of three kinds under the id "test", and Chest makes items carrying that id, so
 * that a tap can lead to known contents. Show puts a view under the root with the name "view",
 * which is how the Play scripts address it. Tests mostly fill one view several times, so leftovers
 * of an earlier fill show up as failures.
 */
#include "items/chests/ChestsService.h"
#include "support/GameTest.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGDynamicTooltip.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/rewards/RewardWidget.h"

namespace {

using Items::ItemState;
using Items::ItemType;

// The "id" must equal the key that SetUp uses for the chest settings, or the item refers to no
// chest there.
ItemState Chest(ItemType kind, double amount = 1)
{
    return ItemState::CreateItem(kind, amount).AddMetadata({{"id", "test"}});
}

struct RewardViewsTest : GameTest {
    void SetUp() override
    {
        EnterHome();
        auto& chests = Get<Chests::ChestsService>().Configuration;
        chests.Chests.Set("test", {GameSprite::GemChest, {gold}});
        chests.RandomChests.Set("test", randomChest);
        // The second list weighs 1 and 4, which gives the 80% expected further down. The first
        // list, with its single entry, would give 100%.
        chests.LevelChests.Set("test", {GameSprite::FoxChest, {0, 10}, {{{1, gold}}, {{1, gold}, {4, gold}}}});
    }

    template <class T>
    T& Show(Element<T>&& view)
    {
        return game.GetRuntime().Root().Add(view.Named("view"));
    }

    // Has to stay above randomChest, whose initialiser copies it: members are initialised in the
    // order they are declared.
    const ItemState gold = ItemState::CreateItem(ItemType::Gold, 250);
    // Weights 1 and 3 make odds of 1 / 4 = 25% and 3 / 4 = 75%.
    const Chests::RandomChestData randomChest{GameSprite::FoxChest, {{1, gold}, {3, gold}}};
};

TEST_F(RewardViewsTest, AViewShowsWhatItWasLastGiven)
{
    auto& view = Show(kit::LightAmount());
    view.SetCurrency(Chest(ItemType::Chest), 1);
    // A single chest shows no number but can be tapped for its contents.
    Play("absent view/text\nexpect view/tooltipButton");
    // The sign is dropped and 2000 is shortened to "2A". The tooltip button left by the chest has
    // to go again.
    view.SetCurrency(ItemType::Gems, -2000, 1);
    Play("expect view/\"2A\"\nabsent view/tooltipButton");
    EXPECT_EQ(dynamic_cast<Image&>(*view.Find("prefixImage")).GetSprite().Name(), "sprites/Gems");
    // No item hides the whole view, and the next call has to bring it back.
    view.SetCurrency(std::nullopt, 1);
    Play("absent view");
    view.SetCurrency(Chest(ItemType::Chest, 3), 1);
    Play("expect view/\"3\"");
    view.SetCurrentWithCustomText(Chest(ItemType::Chest), "12%");
    Play("expect view/\"12%\"");
    view.SetTextWithCurrency(GameSprite::Gold, "Get ", " more", 1500, true, 1);
    Play("expect view/\"Get 1.5A more\"\nexpect view/suffixImage\nabsent view/prefixImage");
}

TEST_F(RewardViewsTest, ATapOnAChestShowsItsContentsOrOdds)
{
    auto& view = Show(kit::RewardTile());
    const std::pair<ItemType, const char*> cases[] = {{ItemType::Chest, "250"}, {ItemType::RandomChest, "75%"},
        {ItemType::LevelChest, "80%"}};
    for (const auto& [kind, row] : cases) {
        view.SetCurrency(Chest(kind), 1);
        // The popup has to be gone before the next round, which taps the same view again.
        Play(fmt::format("tap view\nwait 0.4\nexpect chestInfoPop1To8/\"{}\"\nback\ngone chestInfoPop1To8 1", row));
    }
}

TEST_F(RewardViewsTest, AnAmountOnAButtonLeavesTheTapToTheButton)
{
    int taps = 0;
    auto& button = Show(kit::BuyButton().OnClick([&] { ++taps; }));
    button.Add(kit::InkAmount()).SetCurrency(gold, 1);
    button.Add(kit::Price()).SetCurrency(Chest(ItemType::Chest, 3), 1);
    // The second amount is a chest, which on a tile would open its popup on a tap. Inside a button
    // both taps must reach the button, hence the count of 2.
    Play("tap view/\"250\"\ntap view/\"3\"");
    EXPECT_EQ(taps, 2);
}

TEST_F(RewardViewsTest, ARewardWidgetCanBePressedOnlyForAChest)
{
    auto& widget = Show(Make<RewardWidget>());
    widget.Initialize({ItemState::CreateItem(ItemType::Gold, 1234), true});
    Play("expect view/\"1.234A\"\nexpect view/bonusLabel");
    EXPECT_FALSE(widget.button->IsInteractable());
    widget.Initialize({Chest(ItemType::Chest), false});
    EXPECT_TRUE(widget.button->IsInteractable());
}

TEST_F(RewardViewsTest, TheTooltipIsRefilledPointsAtItsSourceAndHidesAfterItsLastFill)
{
    // The source starts at x 200 and is 100 wide, so the arrow belongs at its middle, 200 + 100 /
    // 2 = 250.
    const Node& source = game.GetRuntime().Root().Add(Make().Size(100).At(Anchor::TopLeft, {200, 1400}));
    auto& tooltip = Show(Make<KGDynamicTooltip>().Fill());
    tooltip.Initialize(source, std::vector(9, gold));
    EXPECT_EQ(tooltip.Find("container")->GetFlow().columns, 4);
    // Part of the first fill's time runs off here. The tooltip is still there three seconds after
    // the second fill, so that fill must start the time anew.
    game.Pass(3);

    tooltip.Initialize(source, randomChest);
    EXPECT_EQ(tooltip.Find("container")->GetFlow().columns, 2);
    EXPECT_EQ(tooltip.Find("arrow")->ScreenPosition(), (Vec2{250, 1400}));
    // Pushes the container past the right side, so that clamping has to bring its edge back to
    // 1080.
    tooltip.Find("container")->SetPosition({900, -1200});
    tooltip.ClampToSafeArea();
    EXPECT_NEAR(tooltip.Find("container")->ScreenRect().Right(), 1080, 0.1);
    // Seeing "25%" without "250" shows that the odds replaced the amounts of the first fill.
    Play("wait 3\nexpect view/\"25%\"\nabsent view/\"250\"\nwait 1.1\nabsent view");
}

} // namespace
