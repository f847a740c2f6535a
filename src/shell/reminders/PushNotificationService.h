#pragma once

#include "base/OrderedMap.h"
#include "framework/services/KGService.h"
#include "platform/Notifications.h"

namespace KGInfrastructure {
class UserService;
} // namespace KGInfrastructure

namespace Reminders {

// Something that the player may want to be reminded of while away.
struct PushNotificationData {
    std::string Id; // Of two with one id, the later counts.
    std::function<int()> LeftSeconds; // Asked when the reminders are scheduled.
};

// The words of one reminder.
struct PushNotificationConfig {
    std::string Title;
    std::string Message;
    bool IsActive = false;

    RECORD(PushNotificationConfig, FIELD(Title), FIELD(Message), FIELD(IsActive));
};

struct PushNotificationConfiguration : Configuration {
    OrderedMap<std::string, PushNotificationConfig> localNotificationConfig;
    std::string pushAppId;

    RECORD(PushNotificationConfiguration, REMOTE_FIELD_AS(localNotificationConfig, "LocalNotificationConfig"),
        FIELD_AS(pushAppId, "PushAppId"));
};

// Tells the push service who plays on this device, and turns the features' timers into reminders while the game is in
// the background. Coming back cancels the reminders that have not fired yet.
class PushNotificationService : public KGService<PushNotificationConfiguration> {
public:
    static constexpr std::string_view NotificationPermission = "android.permission.POST_NOTIFICATIONS";
    static constexpr std::string_view ChannelId = "game_channel";

    // A reminder is never scheduled closer than this.
    static constexpr int SoonestSeconds = 2;

    using ProviderHandle = int;

    // Providers pile up for the whole run, since every entry into a world registers its own; the latest of an id wins.
    ProviderHandle Register(PushNotificationData provider);
    void Unregister(ProviderHandle handle);
    std::vector<PushNotificationData> Providers() const;

    void Initialize() override;

protected:
    void OnApplicationPause(bool paused) override;

private:
    struct Provider {
        ProviderHandle handle;
        PushNotificationData data;
    };

    void OnUserLoggedIn();
    void ScheduleNotifications();

    Injected<UserService> _userService{this};
    std::vector<Provider> _notificationProviders;
    OrderedMap<std::string, Platform::Notification> _notifications;
    ProviderHandle _lastHandle = 0;
    bool _askedForPermissions = false;
    bool _isInitialized = false;
};

} // namespace Reminders
