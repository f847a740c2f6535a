/*
 * Holds the file access and text parsing that the rest of the baker builds on. Failures to read,
 * write or parse become an ArtError, which callers catch to add a place.
 */
#include "artbaker/Sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace ArtBaker {

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw ArtError("cannot read " + file.string());
    std::ostringstream text;
    // For an empty file this sets the fail state of `text`, but the result is still the right one:
    // an empty string.
    text << stream.rdbuf();
    return std::move(text).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view text)
{
    std::ofstream stream(file, std::ios::binary);
    // Flushing here makes a full disk show up in the test. Otherwise the destructor would write
    // the rest and drop the error.
    if (!(stream << text << std::flush))
        throw ArtError("cannot write " + file.string());
}

std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension)
{
    std::vector<std::filesystem::path> files;
    if (!is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // Directories are listed in no fixed order; sorting keeps the order of the recipes the same
    // from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

double ParseNumber(std::string_view text)
{
    double number = 0;
    // from_chars ignores the locale, so the decimal point is always a dot. It takes no leading
    // blank or plus sign.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Empty text sets `error`, "12px" stops before the end, and "inf" or "nan" parse but are not
    // finite.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        throw ArtError(fmt::format("'{}' is not a number", text));
    return number;
}

} // namespace ArtBaker
