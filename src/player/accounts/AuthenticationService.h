#pragma once

#include "framework/services/KGService.h"
#include "player/accounts/AuthenticationConfiguration.h"

namespace Platform {
struct SignInResult;
}

namespace KGInfrastructure {

class AnalyticsService;
class SignInNotice;
class UserService;
class WorldsService;

// Logs the device in, once, when the game has loaded: as a guest or with the device's sign-in. It keeps trying until
// the backend answers with the account record, hands that to the user service and raises UserLoggedInSignal.
class AuthenticationService : public KGService<AuthenticationConfiguration> {
public:
    explicit AuthenticationService(SignInNotice& notice);

    void Initialize() override;

    // Asks the player to sign in. The log-in waits for as long as that has not succeeded.
    Task<> GoogleLogin();

    // The identity that the log-in sends; none before it does.
    const std::optional<std::string>& KorvGamesIdentifier() const { return _korvGamesIdentifier; }
    void SetKorvGamesIdentifier(std::string value) { _korvGamesIdentifier = std::move(value); }

    // Deletes the account with all its players, asking until the backend confirms, and then closes the game.
    Task<> DeleteCurrentUser();

private:
    void OnGameLoaded();
    void OnGoogleAuthFinished(const Platform::SignInResult& result);
    Task<> Authenticate();
    void ReportDeletion();

    Injected<UserService> _userService{this};
    Injected<AnalyticsService> _analyticsService{this};
    Injected<WorldsService> _worldsService{this};
    Ref<SignInNotice> _notice;
    std::string _authId;
    std::string _metadata;
    std::optional<std::string> _korvGamesIdentifier;
};

} // namespace KGInfrastructure
