/*
 * Wires what belongs to the player: analytics, accounts, worlds, version and maintenance notices,
 * and the profile. WirePlayer adds the basic services first and then hands over to WireWorlds and
 * WireProfile, which bind buttons to handlers. The pop-up service must already be in the scene,
 * since both helpers register pop-ups with it.
 */
#include "app/Scene.h"
#include "engine/Runtime.h"
#include "engine/widgets/Text.h"
#include "platform/Device.h"
#include "player/accounts/AuthenticationService.h"
#include "player/accounts/UserService.h"
#include "player/accounts/view/DeleteAccountPopUp.h"
#include "player/accounts/view/SignInNotice.h"
#include "player/analytics/AnalyticsService.h"
#include "player/analytics/SessionService.h"
#include "player/gates/ServerService.h"
#include "player/gates/VersionService.h"
#include "player/gates/view/NewVersionAvailablePopUp.h"
#include "player/gates/view/UnderMaintenancePopUp.h"
#include "player/liveops/LiveOpsService.h"
#include "player/profile/view/EnterPlayerNamePopUp.h"
#include "player/profile/view/PlayerProfilePopUp.h"
#include "player/profile/view/SelectNamePopUp.h"
#include "player/realtime/FirebaseService.h"
#include "player/record/CurrentPartition.h"
#include "player/record/ProfileNamespace.h"
#include "player/saving/KGPlayerService.h"
#include "player/saving/OfflineBufferService.h"
#include "player/worlds/WorldsService.h"
#include "player/worlds/view/WorldsView.h"
#include "shell/reminders/PushNotificationService.h"
#include "ui/notifications/NotificationService.h"
#include "ui/popups/PopUpService.h"

namespace App {
namespace {

// Looks its services up when the button is pressed, not when it is bound, so they need to exist
// only by the first press. The player data is invoked after the pop-up has been opened.
void OpenProfile()
{
    ServiceLocator::Get<AnalyticsService>().Send(AnalyticEvent::BadgeClicked, {{"type", "AvatarSelection"}});
    ServiceLocator::Get<PopUpService>().Open<PlayerProfilePopUp>(PlayerProfilePopUpArgs{});
    ServiceLocator::Get<KGPlayerService>().InvokeAllPlayerData();
}

// The id is read anew at each press, so it is that of the partition current at that moment.
void CopyPlayerId()
{
    Ports().device.SetClipboard(CurrentPartition<ProfileNamespace>().UserId());
    ServiceLocator::Get<NotificationService>().NotifyMessage(
        {"Player identity copied to clipboard", ToastColor::Success});
}

void WireWorlds(Scene& scene)
{
    auto& view = scene.AddScreen(ScreenID::WorldsSelectionScreen, Make<WorldsView>());
    auto& worlds = scene.AddService<WorldsService>(view);
    // The handler outlives this function, but the capture stays valid: `worlds` is itself a
    // reference, so the lambda refers to the service and not to a local variable.
    scene.OnButton(ButtonID::OpenServersSelection, [&worlds] { worlds.SwitchWorld().Forget(); });
    scene.AddService<LiveOpsService>();

    scene.AddService<ServerService>();
    // The label belongs to the worlds view, so that screen has to be made before this service. The
    // service takes a list of labels, here with one entry.
    scene.AddService<VersionService>(std::vector<Ref<Text>>{view.VersionLabel()});
    scene.popUpService->Register<UnderMaintenancePopUp>();
    scene.popUpService->Register<NewVersionAvailablePopUp>();
}

void WireProfile(Scene& scene)
{
    // A reference to the service itself, so the delete handler below doesn't go through the scene
    // when it is pressed.
    PopUpService& popUps = *scene.popUpService;
    popUps.Register<PlayerProfilePopUp>();
    popUps.Register<EnterPlayerNamePopUp>();
    popUps.Register<SelectNamePopUp>();
    popUps.Register<DeleteAccountPopUp>();

    scene.OnButton(ButtonID::OpenProfile, OpenProfile);
    scene.OnButton(ButtonID::CopyIDToClipboard, CopyPlayerId);
    scene.OnButton(ButtonID::DeleteAccount,
        [&popUps] { popUps.OpenCritical<DeleteAccountPopUp>(Interrupted::IsDropped); });
}

} // namespace

void WirePlayer(Scene& scene)
{
    scene.AddService<AnalyticsService>();
    scene.AddService<SessionService>();
    scene.AddService<FirebaseService>();
    scene.AddService<Reminders::PushNotificationService>();
    scene.AddService<OfflineBufferService>(scene.options.lostDatabase);
    scene.AddService<UserService>();
    scene.AddService<AuthenticationService>(scene.notices.Add(Make<SignInNotice>().Fill()));
    WireWorlds(scene);
    WireProfile(scene);
}

} // namespace App
