/*
 * Turns the end of loading into a logged-in account. OnGameLoaded starts the log-in coroutine and,
 * unless the device is a guest, the sign-in; the two meet only in _authId, which the sign-in fills
 * and Authenticate waits for. A failed sign-in leaves _authId empty, so the log-in goes on waiting
 * while the notice offers another try. Deletion sends the same _authId, reports itself to
 * analytics first and ends by quitting the game.
 */
#include "player/accounts/AuthenticationService.h"

#include "engine/Runtime.h"
#include "framework/http/KGHttpService.h"
#include "framework/logging/KGLogService.h"
#include "framework/signals/FrameworkSignals.h"
#include "platform/Device.h"
#include "platform/SignIn.h"
#include "player/PlayerSignals.h"
#include "player/accounts/AccountRequests.h"
#include "player/accounts/UserService.h"
#include "player/accounts/view/SignInNotice.h"
#include "player/analytics/AnalyticsService.h"
#include "player/record/KGPlayer.h"
#include "player/record/ProfileNamespace.h"
#include "player/worlds/WorldsService.h"

namespace KGInfrastructure {
namespace {

std::string ToMetadata(const Platform::SignInUser& user)
{
    const JsonObject metadata{{"AuthCode", user.authCode}, {"Email", user.email}, {"IdToken", user.idToken},
        {"DisplayName", user.displayName}, {"GivenName", user.givenName}, {"FamilyName", user.familyName},
        {"ImageUrl", user.imageUrl}, {"UserId", user.userId}};
    return metadata.ToString();
}

} // namespace

AuthenticationService::AuthenticationService(SignInNotice& notice) : _notice(notice) {}

void AuthenticationService::Initialize()
{
    Subscribe<GameLoadedSignal>(&AuthenticationService::OnGameLoaded);
}

Task<> AuthenticationService::GoogleLogin()
{
    Ports().signIn.Start(
        {.webClientId = Configuration.GoogleWebClientId, .requestIdToken = true, .requestEmail = true});
    std::optional<Platform::SignInResult> result;
    // Poll gives nothing while the sign-in is still open, so it is asked once a frame and the game
    // keeps running meanwhile.
    while (!(result = Ports().signIn.Poll()))
        co_await NextFrame();
    OnGoogleAuthFinished(*result);
}

void AuthenticationService::OnGameLoaded()
{
    // A guest's id is known at once, so Authenticate has nothing to wait for, and _metadata stays
    // empty.
    if (Configuration.androidGuestEnable)
        _authId = "android_guest_" + Ports().device.Identifier();
    else
        GoogleLogin().Forget();
    Authenticate().Forget();
}

void AuthenticationService::OnGoogleAuthFinished(const Platform::SignInResult& result)
{
    // Without an id, everyone to whom that happens would share one account.
    if (result.outcome == Platform::SignInOutcome::Completed && !result.user.userId.empty()) {
        // Nothing suspends between these two assignments, so the log-in that _authId releases
        // finds the metadata that belongs to it. A user id of "42" gives "kg_42".
        _metadata = ToMetadata(result.user);
        _authId = "kg_" + result.user.userId;
        return;
    }
    // A completed sign-in without a user id also ends up here, and counts as faulted rather than
    // cancelled.
    const bool cancelled = result.outcome == Platform::SignInOutcome::Cancelled;
    Ports().console.Write(Platform::Console::Level::Error,
        cancelled ? "google sign in task cancelled" : "google sign in is faulted");
    // Another try starts only the sign-in again. The Authenticate from OnGameLoaded is still
    // waiting, and a second one would log in twice.
    _notice->Show(cancelled, [self = Ref(this)] { self->GoogleLogin().Forget(); });
}

Task<> AuthenticationService::Authenticate()
{
    co_await WaitUntil([this] { return !_authId.empty(); });
    SetKorvGamesIdentifier(_authId);
    if (auto* log = ServiceLocator::Find<KGLogService>())
        log->Conceal(_authId);
    // An answer without an account id is refused and the request repeated, so userData is never
    // filled from an empty record.
    _userService->userData = co_await _httpService->PostUntilRead<UserData>(AuthenticationRequest({_authId, _metadata}),
        [](const UserData& user) { return !user.id.empty(); });
    if (auto* log = ServiceLocator::Find<KGLogService>())
        log->Conceal(_userService->User().id);
    // The record has to be in place by now: User() throws without it, and listeners to the signal
    // may read it.
    _analyticsService->Send(AnalyticEvent::Authentication, {{"is_new_player", _userService->User().newUser}});
    SignalBus::Get<UserLoggedInSignal>().Invoke();
}

Task<> AuthenticationService::DeleteCurrentUser()
{
    // Comes before the request, while the account that the event describes still exists.
    ReportDeletion();
    co_await _httpService->PostUntilAccepted(DeleteAccountRequest({.AuthId = _authId}),
        [](const std::string& answer) { return answer == "Success"; });
    SignalBus::Get<GameClosedSignal>().Invoke();
    Runtime::Current().Quit();
}

// Pushed at once, because the game is gone before the next batch is due.
void AuthenticationService::ReportDeletion()
{
    const UserData& user = _userService->User();
    JsonObject props{{"auth_id", _authId}, {"device_id", Ports().device.Identifier()}, {"user_id", user.id},
        {"hash_user_id", user.hashUserId}, {"server", _worldsService->Server}};
    // An account can be deleted before a player is loaded; the event then goes without a name.
    if (Player())
        props["name"] = Player()->GetNamespace<ProfileNamespace>().Name();
    // PushAnalytics posts only what is already queued, so the event has to be sent first.
    _analyticsService->Send(AnalyticEvent::DeleteUser, std::move(props));
    _analyticsService->PushAnalytics();
}

} // namespace KGInfrastructure
