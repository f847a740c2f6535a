#pragma once

#include "ui/View.h"

#include <functional>

namespace KGInfrastructure {

// Tells the player that signing in did not work, and offers another try. It is no pop-up, because a gate's pop-up
// would close it and leave the loading bar waiting for ever.
class SignInNotice : public Node {
public:
    void Show(bool wasCancelled, std::function<void()> tryAgain);

private:
    BOUND(Button, signInAgainButton);
};

} // namespace KGInfrastructure
