/*
 * Checks which music and effects the game plays, using an audio platform that records instead of
 * sounding. Signals and taps go in, and the recorded clip names and volumes are compared in order.
 * Recorded effects are cleared after EnterHome where the whole list is compared, so that the start
 * of the game does not count.
 */
#include "duels/DuelsSignals.h"
#include "events/store/StoreSignals.h"
#include "progression/levels/LevelSignals.h"
#include "support/GameTest.h"
#include "ui/badges/BadgeSignals.h"
#include "ui/kit/Kit.h"
#include "ui/screens/ScreenSignals.h"
#include "ui/settings/SettingsService.h"
#include "ui/sounds/SoundComponenet.h"

namespace {

using testing::ElementsAre;

struct SoundsServiceTest : GameTest {
    // Refers into the game of the base class, which is built before this member.
    Platform::RecordingAudio& audio = game.platform.audio;
};

TEST_F(SoundsServiceTest, MusicFollowsTheScreensWithoutRestarting)
{
    EnterHome();
    using enum ScreenID;
    // The second DuelsScreen must not start "battle" again, and the last two screens together add
    // a single "core".
    for (const ScreenID screen : {HomeScreen, DuelsScreen, DuelsScreen, StoreScreen, HomeScreen})
        SignalBus::Get<ScreenChangedSignal>().Invoke(screen);
    EXPECT_THAT(audio.musicStarts, ElementsAre("lobby", "core", "battle", "core"));

    Play("background");
    EXPECT_TRUE(audio.musicPaused);
    Play("resume");
    EXPECT_FALSE(audio.musicPaused);
}

TEST_F(SoundsServiceTest, EachEventPlaysItsClip)
{
    EnterHome();
    game.GetRuntime().Root().Add(kit::MenuButton("Beep").WithComponent<SoundComponenet>());
    audio.effects.clear();
    // This tap gives the first "badge-click"; the signal below gives the second. The remaining
    // clips follow the order of the signals.
    Play("tap \"Beep\"");
    SignalBus::Get<BadgeClickedSignal>().Invoke({});
    SignalBus::Get<Levels::PlayerLevelUpSignal>().Invoke({2, 1, 1});
    SignalBus::Get<Store::ItemPurchasedSignal>().Invoke();
    SignalBus::Get<Duels::BrawlixDiedSignal>().Invoke({});
    SignalBus::Get<PlayEggTapSoundSignal>().Invoke();

    std::vector<std::string> clips;
    for (const auto& effect : audio.effects) {
        clips.push_back(effect.clip);
        // Catches a clip name for which there is no sound.
        EXPECT_TRUE(audio.HasClip(effect.clip));
        // No volume was stored, so effects play at the default of 0.5.
        EXPECT_EQ(effect.volume, 0.5f);
    }
    EXPECT_THAT(clips, ElementsAre("badge-click", "badge-click", "level-up", "purchased", "egg-died", "attack"));
}

TEST_F(SoundsServiceTest, TheHomeTabsAndTheMenuButtonClick)
{
    EnterHome();
    audio.effects.clear();
    // Two taps must give exactly two clicks, so a button that sounds twice fails as well.
    Play("tap WorkshopTab\n tap menuButton");
    std::vector<std::string> clips;
    for (const auto& effect : audio.effects)
        clips.push_back(effect.clip);
    EXPECT_THAT(clips, ElementsAre("badge-click", "badge-click"));
}

TEST_F(SoundsServiceTest, WhatIsSwitchedOffIsSilentWhateverItsVolume)
{
    // Written before EnterHome so that they already hold when the music starts. Off wins over the
    // stored 0.8.
    game.platform.preferences.SetString("MusicState", "off");
    game.platform.preferences.SetFloat("MusicValue", 0.8f);
    EnterHome();
    EXPECT_EQ(audio.musicVolume, 0);

    // Switching flips the state: music goes from off to on and gets its 0.8 back, while effects go
    // from their default on to off.
    Get<SettingsService>().SwitchGameSettingsState(SettingType::MusicState);
    Get<SettingsService>().SwitchGameSettingsState(SettingType::SFXState);
    SignalBus::Get<PlayEggTapSoundSignal>().Invoke();
    EXPECT_EQ(audio.musicVolume, 0.8f);
    // A silenced effect is still handed to the audio platform, with volume 0.
    EXPECT_EQ(audio.effects.back().volume, 0);
}

} // namespace
