#pragma once

#include <string>

namespace App {

struct GameOptions {
    std::string serverUrl; // Scheme, host and port of the backend.
    bool debug = false; // Offers the debug console.
    // The own backend's database, when it was found missing or empty beside the game's other files: the player is told.
    std::string lostDatabase;
};

// Before the own backend opens the data folder: the path of its database when that is missing or empty while the
// folder holds the preferences of an earlier run, so that players were lost. An empty file is kept aside as
// ".empty". An empty text when all is well.
std::string CheckOwnDatabase(const std::string& dataFolder);

// Builds the whole game in the current Runtime; it starts with the next frame. Throws when a settings file is bad.
void StartGame(const GameOptions& options);

} // namespace App
