#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 3;
    std::string description;

    bool operator==(const NotificationChannel&) const = default;
};

struct Notification {
    std::string title;
    std::string text;
    std::int64_t fireUnixMilliseconds = 0; // By the device's clock.

    bool operator==(const Notification&) const = default;
};

// Reminders that the device shows while the game is in the background.
class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    virtual void RegisterChannel(NotificationChannel channel) = 0;
    virtual void Send(Notification notification, std::string_view channelId) = 0;

    // Those whose time has not come yet, and those whose time has.
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
};

// Tells a push service who uses this device, so that the backend can address messages to a player.
class PushClient {
public:
    virtual ~PushClient() = default;

    virtual void Initialize(std::string_view appId) = 0;
    virtual void LogIn(std::string_view externalUserId) = 0;
    virtual void AddAlias(std::string_view label, std::string_view value) = 0;
};

} // namespace Platform
