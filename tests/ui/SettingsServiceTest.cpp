/*
 * Checks settings from the stored preferences through to what they affect: toggles, vibration,
 * music volume and the red dot on the menu button. Preferences that a test wants found at the
 * start are written before EnterHome. Where saving matters, DiscardUnsaved throws away what was
 * not saved before the value is read back.
 */
#include "ui/settings/SettingsService.h"
#include "support/GameTest.h"
#include "ui/home/HomeSignals.h"
#include "ui/settings/KGVibration.h"
#include "ui/settings/view/SettingsMenuView.h"
#include "ui/toggles/ToggleService.h"

namespace {

using enum SettingType;
using SettingsServiceTest = GameTest;

TEST_F(SettingsServiceTest, DefaultsFillOnlyWhatIsMissingAndOnlyAnExactOnIsOn)
{
    auto& store = game.platform.preferences;
    // Only the exact "on" counts, so "ON" reads as off. As something is stored, the default does
    // not replace it either.
    store.SetString("MusicState", "ON");
    EnterHome();
    auto& settings = Get<SettingsService>();

    EXPECT_FALSE(Get<ToggleService>().History().At(ToggleId::Music));
    EXPECT_FALSE(store.Has("MusicValue"));
    for (const SettingType state : {NotificationState, ScreenShakeState, SFXState})
        EXPECT_TRUE(settings.IsGameSettingsStateOn(state)) << state;

    settings.SwitchGameSettingsState(MusicState);
    // A volume has no on and off, so switching it throws.
    EXPECT_THROW(settings.SwitchGameSettingsState(SFXValue), std::logic_error);
    // Nothing was stored for this volume, so the default of 0.5 is returned.
    EXPECT_EQ(settings.GetGameSettingsValue(SFXValue), 0.5f);
    store.DiscardUnsaved();
    EXPECT_EQ(store.GetString("MusicState"), "on");
    EXPECT_TRUE(Get<ToggleService>().History().At(ToggleId::Music));
}

TEST_F(SettingsServiceTest, VibrationObeysTheScreenShakeSwitch)
{
    EnterHome();
    KGVibration::Vibrate();
    Get<SettingsService>().SwitchGameSettingsState(ScreenShakeState);
    KGVibration::Vibrate();
    // Two calls but one vibration: the first comes while the setting is still on by default.
    EXPECT_EQ(game.platform.device.vibrations, 1);
}

TEST_F(SettingsServiceTest, TheMenuButtonShowsTheDotsOfAClosedMenu)
{
    // Otherwise the promo code's dot asks for a visit to the community page.
    game.platform.preferences.SetInt("HasSeenDiscordRedDot", 1);
    EnterHome();
    Play("set /DailyRewardsNamespace/IsEligibleToCollectDailyRewards false");
    auto& menu = dynamic_cast<SettingsMenuView&>(*game.GetRuntime().Root().Find("SettingsMenuView"));
    Get<SettingsService>().OpenSettingsMenu();
    // Changing the home mode closes the menu that was just opened. Its node lives on, so the
    // indicator can still be set below.
    SignalBus::Get<HomeModeChangedSignal>().Invoke(HomeMode::Stage);
    Play("absent SettingsMenuView");

    // The indicator sits in the closed menu, and the button outside has to follow it within a
    // step, both on and off.
    menu.mailBoxRedIndicator->SetActive(true);
    game.Step();
    Play("expect menuRedDot");
    menu.mailBoxRedIndicator->SetActive(false);
    game.Step();
    Play("absent menuRedDot");
}

TEST_F(SettingsServiceTest, DraggingASliderStoresTheVolumeAndChangesTheMusic)
{
    EnterHome();
    // The drag ends at TurnMusic, far enough to bring the slider to its maximum of 1.
    Play("tap menuButton\nwait 0.3\ntap OpenSettings\nwait 0.4\ndrag musicVolumeSlider TurnMusic");
    EXPECT_EQ(game.platform.audio.musicVolume, 1);
    game.platform.preferences.DiscardUnsaved();
    EXPECT_EQ(Get<SettingsService>().GetGameSettingsValue(MusicValue), 1);
}

} // namespace
