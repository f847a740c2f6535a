#pragma once

#include <string_view>

namespace Platform {

// Whether it is an http or https address.
bool IsWebLink(std::string_view url);

// Links come from the remote configuration, so only web and mail links may reach the system: any other kind could
// open a local file or start a program.
bool IsSafeToOpen(std::string_view url);

} // namespace Platform
