#pragma once

#include "platform/common/FileSystem.h"

namespace Platform {

// The path of a clip's file, if there is such a clip.
inline std::optional<std::string> FindClip(const std::string& assetsFolder, std::string_view clip)
{
    const std::string path = assetsFolder + "/sound/" + std::string(clip) + ".wav";
    return IsPathBelow(clip) && FileExists(path) ? std::optional(path) : std::nullopt;
}

} // namespace Platform
