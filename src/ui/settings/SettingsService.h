#pragma once

#include "framework/services/KGService.h"
#include "framework/signals/FrameworkSignals.h"

namespace Engine {
class Button;
}

namespace KGInfrastructure {

class SettingsMenuView;

// Each name is also the setting's key among the device's preferences.
#define SETTING_TYPE_VALUES(X) \
    X(NotificationState) X(ScreenShakeState) X(MusicState) X(MusicValue) X(SFXState) X(SFXValue)
NAMED_ENUM(SettingType, SETTING_TYPE_VALUES);

// A setting has been written.
struct GameSettingsChangedSignal : Signal<> {};

struct SettingsConfiguration : Configuration {
    RECORD(SettingsConfiguration);
};

// The home screen's two menus, which must not stay open when the player turns to something else.
struct HomeMenus {
    Ref<SettingsMenuView> settingsMenu;
    Ref<Node> redIndicator; // On the button that opens it.

    Ref<Button> featuresMenuButton;
    Ref<Node> featuresMenuContainer;

    // For a features menu whose entries are not badges, which look after their red dots themselves.
    Ref<Node> featuresMenuRedIndicator;
    std::vector<Ref<Node>> featuresRedIndicators;
};

// Keeps the settings that belong to the device rather than to the player, and runs the side menu.
class SettingsService : public KGService<SettingsConfiguration> {
public:
    explicit SettingsService(HomeMenus menus) : _menus(std::move(menus)) {}

    void Initialize() override;

    // Only a stored "on" is on, and a volume that is not stored is 0.
    bool IsGameSettingsStateOn(SettingType settingType) const;
    float GetGameSettingsValue(SettingType settingType) const;

    // Both save at once. Switching and converting throw for the two volumes.
    void UpdateGameSettingsValue(SettingType settingType, float value);
    void SwitchGameSettingsState(SettingType settingType);
    static ToggleId ConvertSettingTypeToToggleId(SettingType settingType);

    void OnSettingsMenuButtonClicked();
    void OpenSettingsMenu();
    void CloseSettingsMenu();
    void CloseFeaturesMenu();
    void CloseMenu();

private:
    void LoadSettings();
    void OnPlayerLoggedIn();
    void Tick();
    void Announce(SettingType state) const;

    HomeMenus _menus;
};

} // namespace KGInfrastructure
