#pragma once

#include "framework/Prelude.h"

#include <string>

namespace KGInfrastructure {

// Renames the current player, unless `typedName` is empty, and saves the profile. The name passes the profanity filter
// and the backend, whose refusal is shown as a toast. It belongs to no view, so closing the profile does not stop it.
Task<> ConfirmCredentials(std::string typedName);

} // namespace KGInfrastructure
