#pragma once

// Brings a folder of baked pictures up to date, on all cores.

#include "artbaker/Studio.h"

namespace ArtBaker {

/// Writes <folder>/<name>.png below `output` for each picture that is new or has changed, removes those that no
/// recipe makes any more, and lists them all in index.tsv. Throws when a picture is blank or when two of one folder
/// come out the same. Returns how many were drawn.
size_t Bake(const std::vector<Picture>& pictures, const std::filesystem::path& output);

} // namespace ArtBaker
