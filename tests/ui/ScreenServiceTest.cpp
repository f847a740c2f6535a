/*
 * Checks how one screen replaces another: with an animation during which both are active, or at
 * once. The fixture builds a layer with three screens and collects the announced changes. Tests
 * open screens by id and look at the active nodes, the current screen and that list.
 */
#include "ui/screens/ScreenService.h"
#include "support/RuntimeTest.h"
#include "ui/View.h"
#include "ui/screens/ScreenWrapper.h"

namespace {

struct ScreenServiceTest : RuntimeTest, Owner {
    void SetUp() override
    {
        SignalBus::Get<ScreenChangedSignal>().Subscribe(this, [this](ScreenID id) { changes.push_back(id); });
        // The layer starts hidden and is switched on after all screens have been added to it.
        layer.SetActive(true);
    }

    Node& Screen(ScreenID id) { return layer.Add(Make().WithComponent<ScreenWrapper>(id)); }

    // The order of these members matters: the service and the three screens are built on the
    // layer, so it has to come first.
    Node& layer = root.Add(Make().Hidden());
    ScreenService& screens = KGServiceBase::AddTo<ScreenService>(layer, layer);
    Node& loading = Screen(ScreenID::AuthenticationScreen);
    Node& home = Screen(ScreenID::HomeScreen);
    Node& store = Screen(ScreenID::StoreScreen);
    std::vector<ScreenID> changes;
};

TEST_F(ScreenServiceTest, TheOldScreenStaysUntilTheNewOneIsInAndRequestsMeanwhileAreDropped)
{
    EXPECT_FALSE(home.IsActive());
    screens.OpenScreen(ScreenID::AuthenticationScreen);
    // Starts the animated switch. At 0.2 s it still runs, so the request for the home screen is
    // dropped; at 0.4 s it is over.
    screens.OpenScreen(ScreenID::StoreScreen);
    Pass(0.2);
    screens.OpenScreen(ScreenID::HomeScreen);
    EXPECT_TRUE(loading.IsActive() && store.IsActive());
    EXPECT_EQ(screens.currentScreen, ScreenID::AuthenticationScreen);

    Pass(0.2);
    EXPECT_FALSE(loading.IsActive() || home.IsActive());
    EXPECT_EQ(store.Scale().x, 1);
    EXPECT_EQ(screens.currentScreen, ScreenID::StoreScreen);
    EXPECT_THAT(changes, testing::ElementsAre(ScreenID::StoreScreen));
}

TEST_F(ScreenServiceTest, AMissingScreenBlocksNothingAndASkippedAnimationSwitchesAtOnce)
{
    // The failed request must not leave a switch pending, or the next one would be dropped.
    EXPECT_THROW(screens.OpenScreen(ScreenID::ArenaScreen), std::out_of_range);
    screens.OpenScreen(ScreenID::HomeScreen, true);
    EXPECT_EQ(screens.currentScreen, ScreenID::HomeScreen);
    Step();
    EXPECT_FALSE(loading.IsActive());
    EXPECT_EQ(home.Scale().x, 1);
}

} // namespace
