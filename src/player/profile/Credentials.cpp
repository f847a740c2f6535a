/*
 * Carries a name change from the typed text to the saved profile. ConfirmCredentials calls Rename
 * for a typed name, which censors it, posts it and, once accepted, writes it to the profile and
 * the user data. Rename's result decides whether the profile is then saved and its data announced.
 */
#include "player/profile/Credentials.h"

#include "framework/http/KGHttpService.h"
#include "player/accounts/UserService.h"
#include "player/analytics/AnalyticsService.h"
#include "player/record/ProfileNamespace.h"
#include "player/saving/KGPlayerService.h"
#include "player/saving/PlayerRequests.h"
#include "social/profanity/ProfanityService.h"
#include "ui/loader/ScreenCover.h"
#include "ui/notifications/NotificationService.h"

namespace KGInfrastructure {
namespace {

struct SavePlayerNameResponsePayload {
    // Stays empty when the answer has no status, which Rename treats as no answer at all.
    std::optional<std::string> status;
    std::string reason;

    RECORD(SavePlayerNameResponsePayload, FIELD(status), FIELD(reason));
};

Task<SavePlayerNameResponsePayload> Post(SavePlayerNameRequest request)
{
    // Lives until the function returns, so the screen stays covered during the request.
    const ScreenLoader loader("update_credentials");
    const PostResult result = co_await ServiceLocator::Get<KGHttpService>().Post(request);
    co_return KGJsonConvert::DeserializeObject<SavePlayerNameResponsePayload>(result.Result);
}

// False when the backend's answer could not be had. The record is held, so that it stays the one that is renamed.
Task<bool> Rename(std::shared_ptr<KGPlayer> player, std::string typedName)
{
    auto& profile = player->GetNamespace<ProfileNamespace>();
    const std::string chosen =
        (co_await ServiceLocator::Get<Profanity::ProfanityService>().CensorProfanity(typedName)).Output;
    // The current player may have changed while the filter ran. The name was meant for the record
    // held here, so nothing is sent.
    if (player != ServiceLocator::Get<KGPlayerService>().Player)
        co_return false;

    const auto answer = co_await Post(SavePlayerNameRequest(
        {.UserID = profile.UserId(), .Server = profile.Server(), .CurrentName = profile.Name(), .NewName = chosen}));
    if (!answer.status)
        co_return false;
    if (answer.status != "Succeed") {
        ServiceLocator::Get<NotificationService>().NotifyMessage({answer.reason, ToastColor::Warning});
        // A refusal is still an answer, so the rest of the profile gets saved under the old name.
        co_return true;
    }

    // When the filter leaves nothing, the current name stays.
    const std::string name = chosen.empty() ? profile.Name() : chosen;
    // Sent before SetName, while the profile still holds the old name.
    ServiceLocator::Get<AnalyticsService>().Send(AnalyticEvent::CredentialsChanged,
        {{"old_name", profile.Name()}, {"new_name", name}});
    profile.SetName(name);
    auto& users = ServiceLocator::Get<UserService>();
    users.User().playerNameByWorldNumberMap[profile.Server()] = name;
    co_await users.SaveUserData();
    co_return true;
}

} // namespace

Task<> ConfirmCredentials(std::string typedName)
{
    auto& players = ServiceLocator::Get<KGPlayerService>();
    // An empty name skips the renaming but not the save, so other changes to the profile are still
    // stored.
    if (!typedName.empty() && !co_await Rename(players.Player, typedName))
        co_return;
    co_await players.AsyncSave("credentials_changed");
    players.InvokeAllPlayerData();
}

} // namespace KGInfrastructure
