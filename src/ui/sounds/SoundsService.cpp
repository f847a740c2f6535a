/*
 * Maps game signals to music and effects and plays them through the platform's audio port.
 * Initialize subscribes, applies the stored volumes and starts the lobby music; screen changes
 * then choose the track. Both volumes pass through the setters, which turn them into 0 while their
 * switch is off. The music volume is handed to the port, but the effect volume is kept here and
 * sent with each effect.
 */
#include "ui/sounds/SoundsService.h"

#include "duels/DuelsSignals.h"
#include "engine/Runtime.h"
#include "events/dailyrewards/DailyRewardsSignals.h"
#include "events/idlerewards/IdleRewardsSignals.h"
#include "events/luckywheel/LuckyWheelSignals.h"
#include "events/store/StoreSignals.h"
#include "events/treasurehunt/TreasureHuntSignals.h"
#include "platform/Audio.h"
#include "progression/levels/LevelSignals.h"
#include "ui/badges/BadgeSignals.h"
#include "ui/screens/ScreenSignals.h"
#include "ui/settings/SettingsService.h"
#include "ui/sounds/SoundsSignals.h"

namespace KGInfrastructure {
namespace {

constexpr std::string_view LobbyClip = "lobby";
constexpr std::string_view CoreClip = "core";
constexpr std::string_view BattleClip = "battle";

constexpr std::string_view BadgeClickClip = "badge-click";
constexpr std::string_view PurchasedClip = "purchased";
constexpr std::string_view LevelUpClip = "level-up";
constexpr std::string_view EggDiedClip = "egg-died";
constexpr std::string_view AttackClip = "attack";
constexpr std::string_view WheelSpinClip = "wheel-spin";
constexpr std::string_view GiftClip = "gift";

} // namespace

// With the clip as a template argument, each effect becomes a member function without parameters
// that Subscribe can take directly. A reference argument needs an object with static storage, so
// the clips are named constants and not literals.
template <const std::string_view& Clip>
void SoundsService::PlayEffect()
{
    Ports().audio.PlayEffect(Clip, _sfxVolume);
}

void SoundsService::Initialize()
{
    Subscribe<GameSettingsChangedSignal>(&SoundsService::ApplyVolumes);
    Subscribe<PerformOneShotSignal>(&SoundsService::OnPerformOneShot);
    Subscribe<BadgeClickedSignal>(&SoundsService::PlayEffect<BadgeClickClip>);
    Subscribe<ScreenChangedSignal>(&SoundsService::OnScreenChanged);
    Subscribe<Levels::PlayerLevelUpSignal>(&SoundsService::PlayEffect<LevelUpClip>);
    Subscribe<Store::ItemPurchasedSignal>(&SoundsService::PlayEffect<PurchasedClip>);
    Subscribe<Duels::BrawlixDiedSignal>(&SoundsService::PlayEffect<EggDiedClip>);
    Subscribe<PlayEggTapSoundSignal>(&SoundsService::PlayEffect<AttackClip>);
    Subscribe<LuckyWheel::LuckyWheelSpinSignal>(&SoundsService::PlayEffect<WheelSpinClip>);
    Subscribe<DailyRewards::DailyRewardsCollectedSignal>(&SoundsService::PlayEffect<GiftClip>);
    Subscribe<IdleRewards::ClaimIdleRewardsSignal>(&SoundsService::PlayEffect<GiftClip>);
    Subscribe<TreasureHunt::TreasureHuntStageCompletedSignal>(&SoundsService::PlayEffect<GiftClip>);

    // The volume comes first, or a player who has switched the music off would hear its first moment.
    ApplyVolumes();
    PlayMusic(LobbyClip);
}

void SoundsService::Deinitialize()
{
    Ports().audio.StopMusic();
    // Forgotten so that a later Initialize starts the music again. If the lobby clip were still
    // remembered, PlayMusic would take it for the running track and do nothing.
    _musicClip = {};
}

void SoundsService::OnApplicationPause(bool paused)
{
    Ports().audio.SetMusicPaused(paused);
}

void SoundsService::ApplyVolumes()
{
    SetMusicVolume(_settingsService->GetGameSettingsValue(SettingType::MusicValue));
    SetSFXVolume(_settingsService->GetGameSettingsValue(SettingType::SFXValue));
}

void SoundsService::SetMusicVolume(float value)
{
    // Switching the music off only silences it. The track is not stopped, so switching it on again
    // needs no new PlayMusic.
    Ports().audio.SetMusicVolume(_settingsService->IsGameSettingsStateOn(SettingType::MusicState) ? value : 0);
}

void SoundsService::SetSFXVolume(float value)
{
    _sfxVolume = _settingsService->IsGameSettingsStateOn(SettingType::SFXState) ? value : 0;
}

// Other screens keep the track that is playing: going from the duels to the store leaves the
// battle music on, and only the home screen brings the core track.
void SoundsService::OnScreenChanged(ScreenID screen)
{
    if (screen == ScreenID::DuelsScreen)
        PlayMusic(BattleClip);
    else if (screen == ScreenID::HomeScreen)
        PlayMusic(CoreClip);
}

void SoundsService::PlayMusic(std::string_view clip)
{
    // The exchange stores the new clip and returns the old one, so a track that is already playing
    // is not restarted. Going from home to the store and back plays on without a break. The member
    // is only a view, so the clip's text must outlive it, as the constants above do.
    if (std::exchange(_musicClip, clip) != clip)
        Ports().audio.PlayMusic(clip);
}

void SoundsService::OnPerformOneShot(AudioClipType clipType)
{
    if (clipType == AudioClipType::BadgeClick)
        PlayEffect<BadgeClickClip>();
}

} // namespace KGInfrastructure
