#pragma once

#include <cstdint>

namespace Backend {

class Call;

// The version of the remote configuration. It rises whenever the content changes, also between two runs.
std::int64_t ConfigurationVersion(Call& call);

} // namespace Backend
