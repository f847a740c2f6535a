/*
 * Wires settings, toggles and sounds, and binds the buttons that open the menus or switch one
 * setting. AddSettingsService builds the side menu and joins it to parts of the home view, so the
 * home view must exist before.
 */
#include "app/Scene.h"
#include "engine/widgets/Button.h"
#include "ui/badges/BadgeService.h"
#include "ui/badges/view/BadgesView.h"
#include "ui/home/view/HomeView.h"
#include "ui/home/view/TopBar.h"
#include "ui/popups/PopUpService.h"
#include "ui/settings/SettingsService.h"
#include "ui/settings/view/SettingsMenuView.h"
#include "ui/settings/view/SettingsPopUp.h"
#include "ui/sounds/SoundsService.h"
#include "ui/toggles/ToggleService.h"

namespace App {
namespace {

// Also sets scene.sideMenu, which WireSocial reads for the mailbox indicator, so settings have to
// be wired before the social services.
SettingsService& AddSettingsService(Scene& scene)
{
    const HomeView& home = *scene.home;
    // The offset adds 12 to the bar's height to keep the menu clear of the bar: a height of 100
    // would give 112. The menu starts hidden.
    scene.sideMenu =
        &home.Overlay().Add(Make<SettingsMenuView>().At(Anchor::TopRight, {-16, TopBar::Height + 12}).Hidden());
    return scene.AddService<SettingsService>(HomeMenus{.settingsMenu = scene.sideMenu,
        .redIndicator = home.Bar().menuRedDot,
        .featuresMenuButton = home.Badges().featureIconsMenuButton,
        .featuresMenuContainer = home.Badges().featureIconsMenuContainer});
}

} // namespace

void WireSettings(Scene& scene)
{
    scene.AddService<ToggleService>();
    SettingsService& settings = AddSettingsService(scene);
    scene.AddService<SoundsService>();
    scene.popUpService->Register<SettingsPopUp>();

    // Closes the menu of feature icons first, so that it doesn't stay open beside this one.
    scene.OnButton(ButtonID::OpenMenu, [&settings] {
        ServiceLocator::Get<BadgeService>().CloseFeatureIconsMenu();
        settings.OnSettingsMenuButtonClicked();
    });
    scene.OnButton(ButtonID::OpenSettings, [&settings] {
        ServiceLocator::Get<PopUpService>().Open<SettingsPopUp>(SettingsPopUpArgs{});
        settings.CloseSettingsMenu();
    });

    // The inner lambda copies `state`, a parameter that is gone once `switches` returns, but can
    // hold `settings` by reference because that names the service.
    const auto switches = [&](ButtonID button, SettingType state) {
        scene.OnButton(button, [&settings, state] { settings.SwitchGameSettingsState(state); });
    };
    switches(ButtonID::TurnMusic, SettingType::MusicState);
    switches(ButtonID::TurnSFX, SettingType::SFXState);
    switches(ButtonID::TurnScreenShake, SettingType::ScreenShakeState);
    switches(ButtonID::TurnNotification, SettingType::NotificationState);
}

} // namespace App
