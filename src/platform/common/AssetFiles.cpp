/*
 * Serves assets by path, from overrides held in memory first and then from disk.
 */
#include "platform/common/AssetFiles.h"

#include "platform/common/FileSystem.h"

namespace Platform {

std::optional<std::string> AssetFiles::Read(std::string_view path)
{
    // An override of none also returns here, so a file on disk stays hidden.
    if (const auto found = _overrides.find(path); found != _overrides.end())
        return found->second;
    return IsPathBelow(path) ? ReadFile(_folder + "/" + std::string(path)) : std::nullopt;
}

void AssetFiles::Override(std::string path, std::optional<std::string> content)
{
    _overrides.insert_or_assign(std::move(path), std::move(content));
}

} // namespace Platform
