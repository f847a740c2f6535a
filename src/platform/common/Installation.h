#pragma once

#include <string>

// What this copy of the game is, and where its content lies.
namespace Platform {

// "0.1.0"
std::string GameVersion();

// ../assets, seen from the running program.
std::string DefaultAssetsFolder();

} // namespace Platform
