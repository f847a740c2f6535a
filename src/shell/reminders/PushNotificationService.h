#pragma once

#include "framework/services/KGService.h"

namespace Reminders {

// Something that the player may want to be reminded of while away.
struct PushNotificationData {
    std::string Id; // Of two with one id, the later counts.
    std::function<int()> LeftSeconds; // Asked when the reminders are scheduled.
};

struct PushNotificationConfiguration : Configuration {};

// Keeps the features' reminders.
class PushNotificationService : public KGService<PushNotificationConfiguration> {
public:
    void Register(PushNotificationData provider) { _notificationProviders.push_back(std::move(provider)); }

    const std::vector<PushNotificationData>& Providers() const { return _notificationProviders; }

private:
    std::vector<PushNotificationData> _notificationProviders;
};

} // namespace Reminders
