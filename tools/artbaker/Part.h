#pragma once

// A drawing that recipes stack: a whole SVG file, or one group cut out of a sheet together with what it refers to.
// Only as much XML is understood here as cutting needs; the renderer checks the rest.

#include "artbaker/Recipe.h"

#include <string>
#include <string_view>

namespace ArtBaker {

class Part {
public:
    /// An empty `groupId` takes the whole file. A group loses its own transform, which only places it on the sheet,
    /// and is as large as the sheet's `data-cell="width height"`, or else as the sheet.
    Part(std::string svg, std::string_view groupId);

    Pair Size() const { return _size; }

    /// The drawing as one group. Its ids start with `idPrefix`, so that many parts can share a document.
    std::string Markup(std::string_view idPrefix, std::optional<double> outline) const;

private:
    Pair _size;
    /// What the shapes inherit from the file's root: usually the ink outline.
    std::string _rootAttributes;
    std::string _content;
};

} // namespace ArtBaker
