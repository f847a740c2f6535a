/*
 * Keeps a list of reminder providers and turns them into device notifications when the game is
 * paused. Each provider is asked for its seconds left, matched by id with the configured words,
 * and sent to the scheduler; on return the scheduled ones are cancelled. Pauses are ignored until
 * Initialize() has run and a player is there. Apart from that, a login passes the device and
 * account ids to the push service.
 */
#include "shell/reminders/PushNotificationService.h"

#include "engine/Runtime.h"
#include "platform/Device.h"
#include "platform/Notifications.h"
#include "player/PlayerSignals.h"
#include "player/accounts/UserService.h"
#include "ui/settings/SettingsService.h"

namespace Reminders {

PushNotificationService::ProviderHandle PushNotificationService::Register(PushNotificationData provider)
{
    // Handles run 1, 2, 3 and are not used again after Unregister(), so an old handle cannot
    // remove a newer provider.
    _notificationProviders.push_back({++_lastHandle, std::move(provider)});
    return _lastHandle;
}

void PushNotificationService::Unregister(ProviderHandle handle)
{
    // A handle that is unknown or already removed changes nothing.
    std::erase_if(_notificationProviders, [handle](const Provider& provider) { return provider.handle == handle; });
}

std::vector<PushNotificationData> PushNotificationService::Providers() const
{
    std::vector<PushNotificationData> providers;
    for (const Provider& provider : _notificationProviders)
        providers.push_back(provider.data);
    return providers;
}

void PushNotificationService::Initialize()
{
    // Stands before the early return, so each call of Initialize() subscribes, while the steps
    // below run once per object.
    Subscribe<UserLoggedInSignal>(&PushNotificationService::OnUserLoggedIn);
    if (_askedForPermissions)
        return;
    _askedForPermissions = true;
    Platform::Device& device = Ports().device;
    if (!device.HasPermission(NotificationPermission))
        device.RequestPermission(NotificationPermission);
    Ports().push.Initialize(Configuration.pushAppId);
    Platform::NotificationScheduler& scheduler = Ports().notifications;
    scheduler.RegisterChannel({std::string(ChannelId), "Game Notifications", 3, "All in-game reminders and updates"});
    // A game that was ended in the background never came back to cancel its reminders, so those of
    // an earlier run are cleared here.
    scheduler.CancelAllScheduled();
    scheduler.CancelAllDisplayed();
    _isInitialized = true;
}

void PushNotificationService::OnUserLoggedIn()
{
    const UserData& user = _userService->User();
    Ports().push.LogIn(Ports().device.Identifier());
    Ports().push.AddAlias("user_id", user.id);
    Ports().push.AddAlias("hash_user_id", user.hashUserId);
}

void PushNotificationService::OnApplicationPause(bool paused)
{
    if (!_isInitialized || !Player())
        return;
    if (paused)
        ScheduleNotifications();
    else
        Ports().notifications.CancelAllScheduled();
}

void PushNotificationService::ScheduleNotifications()
{
    // Emptied before the settings are checked, so that no reminder of an earlier pause is kept or
    // sent again.
    _notifications.clear();
    // The Notifications switch of the settings turns the reminders off.
    const auto* settings = ServiceLocator::Find<SettingsService>();
    // Where no settings service is found, the reminders count as switched on.
    if (settings && !settings->IsGameSettingsStateOn(SettingType::NotificationState))
        return;
    const std::int64_t now = Ports().clock.UnixMilliseconds();
    for (const Provider& provider : _notificationProviders) {
        const PushNotificationData& data = provider.data;
        const int leftSeconds = data.LeftSeconds();
        const PushNotificationConfig* config = Configuration.localNotificationConfig.Find(data.Id);
        // With the limit at 2, a timer with 1 second left is skipped, as is one that has run out.
        // An id without words or with inactive ones is skipped too.
        if (leftSeconds < SoonestSeconds || !config || !config->IsActive)
            continue;
        // Widened before the multiplication: 30 days are 2,592,000 seconds, and their
        // 2,592,000,000 milliseconds would overflow a 32-bit int.
        _notifications.Set(data.Id,
            Platform::Notification{config->Title, config->Message, now + std::int64_t(leftSeconds) * 1000});
    }
    // Sent only after all providers were asked, so that two with one id give one notification.
    for (const auto& [id, notification] : _notifications)
        Ports().notifications.Send(notification, ChannelId);
}

} // namespace Reminders
