#pragma once

#include <cstdint>
#include <string>

namespace Backend {

class Call;

// The version of the remote configuration. It rises whenever the content changes, also between two runs. The
// fingerprint of the content needs no database, so it is taken before the request's transaction.
std::string ConfigurationFingerprint(Call& call);
std::int64_t ConfigurationVersion(Call& call, const std::string& fingerprint);

// Whether the configuration has such a world: 1 to `WorldsConfiguration.AmountOfWorlds`, any from 1 when it has no
// number.
bool IsWorld(Call& call, int world);

} // namespace Backend
