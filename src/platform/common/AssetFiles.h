#pragma once

#include "platform/Assets.h"

#include <map>

namespace Platform {

// Reads from the assets folder, and from nowhere outside it.
class AssetFiles final : public Files {
public:
    explicit AssetFiles(std::string assetsFolder) : _folder(std::move(assetsFolder)) {}

    std::optional<std::string> Read(std::string_view path) override;

    // From now on the path reads as `content`, or as missing for none. The disk is not touched.
    void Override(std::string path, std::optional<std::string> content);

private:
    std::string _folder;
    std::map<std::string, std::optional<std::string>, std::less<>> _overrides;
};

} // namespace Platform
