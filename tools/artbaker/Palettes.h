#pragma once

// The named colour schemes. A palette is the set of style rules whose selector starts with its class:
// `.gold .base { fill: #FFC933; }` belongs to `gold`. A rule that sets a fill also colours the stroke of the class
// with "-line" added, here `base-line`.

#include <map>
#include <string>
#include <vector>

namespace ArtBaker {

class Palettes {
public:
    /// Reads one style sheet. A palette may not be spread over several.
    void Add(std::string css, const std::string& fileName);

    /// The palette's rules, made to apply below elements of the class `scope`. Throws for an unknown palette.
    std::string Rules(const std::string& palette, const std::string& scope) const;

private:
    struct Palette {
        std::string fileName;
        /// Each without the palette's own class: ".base{fill:#FFC933}".
        std::vector<std::string> rules;
    };

    void AddRule(const std::string& selector, const std::string& body, const std::string& fileName);

    std::map<std::string, Palette> _palettes;
};

} // namespace ArtBaker
