#pragma once

#include <string_view>

namespace Playtest {

// Opens a registered pop-up or a screen that no tap reaches yet, so that a script can look at it. The arguments,
// where the pop-up takes any, are JSON: each opener says which. Throws for one that has no opener here.
void OpenPopUp(std::string_view className, std::string_view arguments);

} // namespace Playtest
