#pragma once

#include "platform/common/FileSystem.h"

namespace Platform {

// $XDG_DATA_HOME/egg-duels, or ~/.local/share/egg-duels. Throws std::runtime_error for a user without a home.
std::string DefaultDataFolder();

// The folder that a running game keeps its files in. Two games would overwrite each other's, so it is locked for as
// long as this object lives; the system releases the lock of a game that crashed.
class DataFolder {
public:
    // Makes the folder if need be. Throws std::runtime_error when it cannot be written to or is in use.
    explicit DataFolder(const std::string& path);

    const std::string& Path() const { return _path; }

    // Made up at the first call and kept in the folder. Guest accounts are known by it, so a file that is there but
    // unreadable is never replaced: that throws std::runtime_error.
    std::string DeviceId() const;

private:
    std::string _path;
    FileDescriptor _lock;
};

} // namespace Platform
