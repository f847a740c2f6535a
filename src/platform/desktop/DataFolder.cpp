/*
 * Finds, creates and locks the folder of a running game, and keeps the device's id in it. The
 * constructor makes the path absolute, opens the lock file there and locks it; the descriptor it
 * keeps holds the lock for the object's lifetime. DeviceId reads and writes below the same path,
 * and so works under that lock.
 */
#include "platform/desktop/DataFolder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {
namespace {

[[noreturn]] void ThrowUnwritable(const std::string& path, std::string_view reason)
{
    throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", path, reason));
}

int OpenLockFile(const std::string& folder)
{
    std::error_code error;
    // The result is true only when a folder was made, so a folder that was already there keeps its
    // permissions.
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    if (error)
        ThrowUnwritable(folder, error.message());
    const std::string path = folder + "/lock";
    // An existing lock file could still open in a folder that takes no new files, so the folder
    // itself is asked first. Whichever call fails leaves its reason in errno.
    const int file = access(folder.c_str(), W_OK) == 0 ? open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1;
    if (file < 0)
        ThrowUnwritable(folder, std::strerror(errno));
    return file;
}

} // namespace

std::string DefaultDataFolder()
{
    // A relative path counts as unset: XDG_DATA_HOME=data falls through to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/egg-duels";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::string(home) + "/.local/share/egg-duels";
    throw std::runtime_error("There is no home folder to keep the game's data in. Name a folder with --data");
}

DataFolder::DataFolder(const std::string& path) : _path(std::filesystem::absolute(path)), _lock(OpenLockFile(_path))
{
    // Without LOCK_NB a second copy of the game would hang here until the first one ended.
    if (flock(_lock.Get(), LOCK_EX | LOCK_NB) == 0)
        return;
    if (errno != EWOULDBLOCK)
        ThrowUnwritable(_path, std::strerror(errno));
    throw std::runtime_error("Egg Duels is already running with the data folder " + _path);
}

std::string DataFolder::DeviceId() const
{
    const std::string path = _path + "/device-id";
    if (!FileExists(path)) {
        std::random_device random;
        ReplaceFile(path, fmt::format("{:08x}{:08x}{:08x}{:08x}\n", random(), random(), random(), random()));
    }
    // A failed read becomes an empty id. Trimming leaves that empty, as npos + 1 is 0, and the
    // check below then throws.
    std::string id = ReadFile(path).value_or("");
    id.erase(id.find_last_not_of(" \r\n") + 1);
    if (id.empty() || !std::ranges::all_of(id, [](unsigned char character) { return std::isgraph(character); }))
        throw std::runtime_error(fmt::format("Cannot read {}. Restore it, or delete it to start a new account", path));
    return id;
}

} // namespace Platform
