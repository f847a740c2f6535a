/*
 * Builds a fresh dialog at each failure, worded by its cause, and removes it when the player tries
 * again.
 */
#include "player/accounts/view/SignInNotice.h"

#include "ui/kit/Kit.h"

namespace KGInfrastructure {

void SignInNotice::Show(bool wasCancelled, std::function<void()> tryAgain)
{
    const auto onClick = [this, tryAgain = std::move(tryAgain)] {
        // The old dialog goes first, because another failure calls Show again, which adds a new
        // one.
        DestroyChildren();
        tryAgain();
    };
    Add(kit::Dialog("Sign in",
        kit::Body(wasCancelled
                ? "Signing in was cancelled, or this device does not offer it. You need to sign in to play."
                : "Signing in did not work. Please check your connection."),
        kit::PrimaryButton("Try again").Bind(signInAgainButton).OnClick(onClick)));
}

} // namespace KGInfrastructure
