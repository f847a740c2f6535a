#pragma once

#include "platform/Assets.h"

#include <map>

namespace Platform {

// The list of baked pictures, from art/index.tsv: one "name, width, height" a line, with tabs between them.
class ImageIndex final : public Images {
public:
    // Empty when there is no index. Throws std::runtime_error for a malformed line.
    explicit ImageIndex(const std::string& assetsFolder);

    ImageId Find(std::string_view name) const override;
    std::string_view NameOf(ImageId image) const override;
    Base::Vec2 SizeOf(ImageId image) const override;

    bool IsEmpty() const { return _ids.empty(); }
    std::string PathOf(ImageId image) const;

private:
    struct Entry {
        std::string name;
        Base::Vec2 size;
    };

    std::string _artFolder;
    std::vector<Entry> _entries{1}; // By id; the first stands for None.
    std::map<std::string, ImageId, std::less<>> _ids;
};

} // namespace Platform
