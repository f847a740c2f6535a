/*
 * Loads the picture index once, then answers look-ups by name or id from memory, where an id is
 * the position in _entries and slot 0 is kept for None.
 */
#include "platform/common/ImageIndex.h"

#include "platform/common/FileSystem.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

namespace Platform {

ImageIndex::ImageIndex(const std::string& assetsFolder) : _artFolder(assetsFolder + "/art/")
{
    const std::string path = _artFolder + "index.tsv";
    std::istringstream lines(ReadFile(path).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        Entry entry;
        std::istringstream cells(line);
        std::getline(cells, entry.name, '\t') >> entry.size.x >> entry.size.y;
        // With slot 0 taken, the size equals the number of the line being read: 1 for the first. A
        // blank line fails too.
        if (!cells || entry.size.x <= 0 || entry.size.y <= 0)
            throw std::runtime_error(
                fmt::format("{}:{}: expected a name, a width and a height", path, _entries.size()));
        // A repeated name keeps its first id, as emplace does not overwrite.
        _ids.emplace(entry.name, ImageId(_entries.size()));
        _entries.push_back(std::move(entry));
    }
}

ImageId ImageIndex::Find(std::string_view name) const
{
    const auto found = _ids.find(name);
    return found == _ids.end() ? ImageId::None : found->second;
}

std::string_view ImageIndex::NameOf(ImageId image) const
{
    // None gives the empty name of slot 0; an id past the end throws std::out_of_range.
    return _entries.at(std::size_t(image)).name;
}

Base::Vec2 ImageIndex::SizeOf(ImageId image) const
{
    return _entries.at(std::size_t(image)).size;
}

std::string ImageIndex::PathOf(ImageId image) const
{
    return fmt::format("{}{}.png", _artFolder, NameOf(image));
}

} // namespace Platform
