#pragma once

#include <string>

namespace App {

struct GameOptions {
    std::string serverUrl; // Scheme, host and port of the backend.
    bool debug = false; // Offers the debug console.
};

// Builds the whole game in the current Runtime; it starts with the next frame. Throws when a settings file is bad.
void StartGame(const GameOptions& options);

} // namespace App
