#pragma once

#include "platform/Ports.h"
#include "platform/common/Installation.h"

#include <memory>

namespace Platform {

struct DesktopOptions {
    std::string dataFolder; // Empty for $XDG_DATA_HOME/egg-duels.
    std::string deviceId; // Empty for the one that is kept in the data folder.
    bool verbose = false;
    std::string serverUrl; // Empty for the game's own backend, which is reachable even without a network.
    std::string assetsFolder = DefaultAssetsFolder();
};

// The machine that a player sits at: a window, sound, the network and a data folder. There is one at a time.
class DesktopPlatform {
public:
    // Throws std::runtime_error, with one line for the player, when the assets are missing, the data folder cannot be
    // written to or is in use by another copy of the game, or there is no display.
    explicit DesktopPlatform(const DesktopOptions& options);

    // Saves the preferences.
    ~DesktopPlatform();

    Ports GetPorts();

private:
    struct Machine;

    std::unique_ptr<Machine> _machine;
};

// Tells a player who may have started the game from a menu, and so sees no terminal, why it can't go on: on the
// standard error stream, and in a message box where there is a desktop to show it on.
void ShowStartFailure(const std::string& text);

} // namespace Platform
