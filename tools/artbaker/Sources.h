#pragma once

// Reading the baker's source files, and the error that says what is wrong with one.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ArtBaker {

class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// `place` is a file name, usually with a line number: "recipes/ui.txt:12".
    ArtError(const std::string& place, const std::string& problem) : std::runtime_error(place + ": " + problem) {}
};

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view text);

/// The files below `folder` that have the extension, sorted. A missing folder has none.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension);

/// The pieces of `text` between any of the `separators`, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// Throws unless the whole text is a finite number.
double ParseNumber(std::string_view text);

} // namespace ArtBaker
