/*
 * Answers keyboard, notification and sign-in calls from memory alone. A keyboard request goes from
 * Open to Done or Cancelled and then ignores further answers. Notifications stay in one list that
 * the clock divides, and a sign-in gives its preset result after a delay counted in polls.
 */
#include "platform/common/StandIns.h"

#include "platform/Device.h"

namespace Platform {

void DialogKeyboard::Open(KeyboardRequest request)
{
    _request = std::move(request);
    _status = KeyboardStatus::Open;
}

const KeyboardRequest* DialogKeyboard::PendingRequest() const
{
    return _status == KeyboardStatus::Open ? &_request : nullptr;
}

void DialogKeyboard::Submit(std::string text)
{
    if (_status != KeyboardStatus::Open)
        return;
    _request.text = std::move(text);
    _status = KeyboardStatus::Done;
}

void DialogKeyboard::Cancel()
{
    if (_status == KeyboardStatus::Open)
        _status = KeyboardStatus::Cancelled;
}

void RecordingNotifications::RegisterChannel(NotificationChannel channel)
{
    // Registering a known id replaces the earlier channel and moves it to the end.
    std::erase_if(channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    channels.push_back(std::move(channel));
}

void RecordingNotifications::Send(Notification notification, std::string_view channelId)
{
    sent.push_back({std::move(notification), std::string(channelId)});
}

void RecordingNotifications::CancelAllScheduled()
{
    std::erase_if(sent, [this](const Entry& entry) { return !IsDisplayed(entry); });
}

void RecordingNotifications::CancelAllDisplayed()
{
    std::erase_if(sent, [this](const Entry& entry) { return IsDisplayed(entry); });
}

bool RecordingNotifications::IsDisplayed(const Entry& entry) const
{
    // One due exactly now counts as displayed, so the two cancel calls divide the list with no
    // overlap.
    return entry.notification.fireUnixMilliseconds <= _clock.UnixMilliseconds();
}

void PresetSignIn::Start(SignInSettings settings)
{
    attempts.push_back(std::move(settings));
    _pollsLeft = 2;
}

std::optional<SignInResult> PresetSignIn::Poll()
{
    // From 2, the first poll leaves 1 and gives none, the second reaches 0 and gives the result,
    // and later ones give none until the next Start.
    if (_pollsLeft == 0 || --_pollsLeft > 0)
        return std::nullopt;
    return result;
}

} // namespace Platform
