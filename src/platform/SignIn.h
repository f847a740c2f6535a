#pragma once

#include <optional>
#include <string>

namespace Platform {

struct SignInSettings {
    std::string webClientId;
    bool requestIdToken = false;
    bool requestEmail = false;
    bool useGameSignIn = false;
};

// The auth code and the id token are credentials: keep them out of every log.
struct SignInUser {
    std::string authCode;
    std::string email;
    std::string idToken;
    std::string displayName;
    std::string givenName;
    std::string familyName;
    std::string imageUrl;
    std::string userId;
};

enum class SignInOutcome { Completed, Cancelled, Faulted };

struct SignInResult {
    SignInOutcome outcome = SignInOutcome::Cancelled;
    SignInUser user; // Filled when completed.
};

// Signing in with an account that the device knows.
class SignIn {
public:
    virtual ~SignIn() = default;

    virtual void Start(SignInSettings settings) = 0;

    // Ask once a frame after Start. The result is handed over once, and never by the first call.
    virtual std::optional<SignInResult> Poll() = 0;
};

} // namespace Platform
