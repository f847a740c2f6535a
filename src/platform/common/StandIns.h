#pragma once

#include "platform/Keyboard.h"
#include "platform/Notifications.h"
#include "platform/SignIn.h"

#include <map>
#include <vector>

// What takes the place of a phone's services on a machine that has none of them.
namespace Platform {

class Clock;

// Holds the request until the game's own dialog answers it.
class DialogKeyboard final : public Keyboard {
public:
    void Open(KeyboardRequest request) override;
    KeyboardStatus Status() const override { return _status; }
    std::string Text() const override { return _request.text; }

    const KeyboardRequest* PendingRequest() const override;
    void Submit(std::string text) override;
    void Cancel() override;

private:
    KeyboardRequest _request;
    KeyboardStatus _status = KeyboardStatus::NeverOpened;
};

// Keeps what it is given and shows nothing. A notification counts as displayed once its time has come.
class RecordingNotifications final : public NotificationScheduler {
public:
    struct Entry {
        Notification notification;
        std::string channelId;
    };

    explicit RecordingNotifications(const Clock& clock) : _clock(clock) {}

    void RegisterChannel(NotificationChannel channel) override;
    void Send(Notification notification, std::string_view channelId) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;

    std::vector<NotificationChannel> channels;
    std::vector<Entry> sent; // Without those that were cancelled.

private:
    bool IsDisplayed(const Entry& entry) const;

    const Clock& _clock;
};

class RecordingPushClient final : public PushClient {
public:
    void Initialize(std::string_view id) override { appId = id; }
    void LogIn(std::string_view id) override { externalUserId = id; }
    void AddAlias(std::string_view label, std::string_view value) override { aliases[std::string(label)] = value; }

    std::optional<std::string> appId;
    std::optional<std::string> externalUserId;
    std::map<std::string, std::string> aliases;
};

// Answers every attempt with `result`, which says cancelled until someone changes it.
class PresetSignIn final : public SignIn {
public:
    void Start(SignInSettings settings) override;
    std::optional<SignInResult> Poll() override;

    SignInResult result;
    std::vector<SignInSettings> attempts;

private:
    int _pollsLeft = 0;
};

} // namespace Platform
