/*
 * Reads and writes the device's settings straight in the platform preferences, with no copy here,
 * and opens and closes the home screen's menus. Initialize subscribes to the signals and fills in
 * missing defaults. A later write is saved first and then announced, so listeners can read the new
 * value back from the store. Switches are also announced as toggles, once after login and again at
 * each change.
 */
#include "ui/settings/SettingsService.h"

#include "engine/Runtime.h"
#include "framework/time/WorldTimeSignals.h"
#include "platform/Device.h"
#include "player/worlds/WorldsSignals.h"
#include "ui/badges/BadgeSignals.h"
#include "ui/helpers/KGSceneObjectExtensions.h"
#include "ui/home/HomeSignals.h"
#include "ui/popups/PopUpSignals.h"
#include "ui/settings/view/SettingsMenuView.h"

#include <algorithm>
#include <stdexcept>

namespace KGInfrastructure {
namespace {

constexpr const char* On = "on";
constexpr const char* Off = "off";
constexpr float FirstVolume = 0.5f;

Platform::Preferences& Store()
{
    return Ports().preferences;
}

// The state's key decides for both values: if it is stored, even as "off", neither is touched. On
// a first start MusicState becomes "on" and MusicValue 0.5, and later starts keep what the player
// chose.
void StoreDefault(SettingType state, std::optional<SettingType> volume = {})
{
    if (Store().Has(NameOf(state)))
        return;
    Store().SetString(NameOf(state), On);
    if (volume)
        Store().SetFloat(NameOf(*volume), FirstVolume);
}

// The value must be in the store before this is called, because listeners such as the sounds
// service read it back while the signal is raised.
void SaveAndTell()
{
    Store().Save();
    SignalBus::Get<GameSettingsChangedSignal>().Invoke();
}

} // namespace

void SettingsService::Initialize()
{
    Subscribe<TickSignal>(&SettingsService::Tick);
    Subscribe<HomeModeChangedSignal>(&SettingsService::CloseMenu);
    Subscribe<PlayerLoggedInSignal>(&SettingsService::OnPlayerLoggedIn);
    Subscribe<PopUpOpenedSignal>(&SettingsService::CloseMenu);
    Subscribe<BadgeClickedSignal>(&SettingsService::CloseMenu);
    LoadSettings();
}

void SettingsService::LoadSettings()
{
    StoreDefault(SettingType::ScreenShakeState);
    StoreDefault(SettingType::NotificationState);
    StoreDefault(SettingType::MusicState, SettingType::MusicValue);
    StoreDefault(SettingType::SFXState, SettingType::SFXValue);
    Store().Save();
}

// Tells the toggles where the four switches stand. The two volumes are left out, as they have no
// ToggleId and converting them throws.
void SettingsService::OnPlayerLoggedIn()
{
    using enum SettingType;
    for (const SettingType state : {ScreenShakeState, NotificationState, MusicState, SFXState})
        Announce(state);
}

void SettingsService::Announce(SettingType state) const
{
    SignalBus::Get<ToggleChangedSignal>().Invoke({ConvertSettingTypeToToggleId(state), IsGameSettingsStateOn(state)});
}

bool SettingsService::IsGameSettingsStateOn(SettingType settingType) const
{
    return Store().GetString(NameOf(settingType)) == On;
}

float SettingsService::GetGameSettingsValue(SettingType settingType) const
{
    return Store().GetFloat(NameOf(settingType)).value_or(0);
}

void SettingsService::UpdateGameSettingsValue(SettingType settingType, float value)
{
    Store().SetFloat(NameOf(settingType), value);
    SaveAndTell();
}

void SettingsService::SwitchGameSettingsState(SettingType settingType)
{
    // Converted first, so that a volume is refused before it is overwritten.
    const ToggleId toggle = ConvertSettingTypeToToggleId(settingType);
    // Anything other than a stored "on" counts as off, so switching a missing state turns it on.
    const bool isOn = !IsGameSettingsStateOn(settingType);
    Store().SetString(NameOf(settingType), isOn ? On : Off);
    SaveAndTell();
    SignalBus::Get<ToggleChangedSignal>().Invoke({toggle, isOn});
}

ToggleId SettingsService::ConvertSettingTypeToToggleId(SettingType settingType)
{
    switch (settingType) {
    case SettingType::NotificationState: return ToggleId::Notification;
    case SettingType::ScreenShakeState: return ToggleId::ScreenShake;
    case SettingType::MusicState: return ToggleId::Music;
    case SettingType::SFXState: return ToggleId::SFX;
    default: throw std::logic_error("No switch is implemented for the setting " + NameOf(settingType));
    }
}

void SettingsService::Tick()
{
    // Polled, because the features behind the entries turn their dots on and off directly. The
    // menu answers while it is closed too, which is when the dot on its button is needed.
    TrySetActive(_menus.redIndicator, _menus.settingsMenu->HasRedDot());
    // Empty references are passed over, and an empty list hides the indicator.
    TrySetActive(_menus.featuresMenuRedIndicator,
        std::ranges::any_of(_menus.featuresRedIndicators, [](const Ref<Node>& dot) { return dot && dot->IsActive(); }));
}

void SettingsService::OnSettingsMenuButtonClicked()
{
    // Asks about the whole hierarchy: a menu that is active under a hidden parent does not count
    // as open.
    if (_menus.settingsMenu->IsActiveInHierarchy())
        CloseSettingsMenu();
    else
        OpenSettingsMenu();
}

void SettingsService::OpenSettingsMenu()
{
    _menus.settingsMenu->SetActive(true);
}

void SettingsService::CloseSettingsMenu()
{
    _menus.settingsMenu->SetActive(false);
}

void SettingsService::CloseFeaturesMenu()
{
    // This menu is closed through its own button's click. The check keeps the click from reaching
    // a menu that is already closed, which matters because CloseMenu runs on several signals
    // whatever is open.
    if (_menus.featuresMenuContainer->IsActiveInHierarchy())
        _menus.featuresMenuButton->Click();
}

void SettingsService::CloseMenu()
{
    CloseSettingsMenu();
    CloseFeaturesMenu();
}

} // namespace KGInfrastructure
