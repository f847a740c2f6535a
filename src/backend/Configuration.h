#pragma once

#include <cstdint>

namespace Backend {

class Call;

// The version of the remote configuration. It rises whenever the content changes, also between two runs.
std::int64_t ConfigurationVersion(Call& call);

// Whether the configuration has such a world: 1 to `WorldsConfiguration.AmountOfWorlds`, any from 1 when it has no
// number.
bool IsWorld(Call& call, int world);

} // namespace Backend
