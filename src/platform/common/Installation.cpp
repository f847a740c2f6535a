/*
 * Reports the built-in version and finds the assets through Linux's /proc link to the running
 * program.
 */
#include "platform/common/Installation.h"

#include <filesystem>

namespace Platform {

std::string GameVersion()
{
    return EGG_VERSION;
}

std::string DefaultAssetsFolder()
{
    // /opt/egg/bin/game gives /opt/egg/assets.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

} // namespace Platform
