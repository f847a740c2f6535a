#include "platform/common/PreferenceStore.h"

#include "platform/common/FileSystem.h"

#include <fmt/core.h>
#include <zlib.h>

#include <charconv>
#include <cstdio>
#include <set>
#include <system_error>

// The file is a heading, a line for each value and a checksum of all that. Keys and values are preceded by their
// length in bytes, so they can hold anything:
//
//     egg-duels preferences 1
//     f 10:MusicValue 3:0.5
//     crc 1c291ca3
namespace Platform {
namespace {

constexpr std::string_view Heading = "egg-duels preferences 1\n";
constexpr std::string_view TypeLetters = "sif"; // In the order of PreferenceStore::Value.

std::string ChecksumLine(std::string_view text)
{
    return fmt::format("crc {:08x}\n", crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()));
}

std::string Encode(const PreferenceStore::Values& values)
{
    std::string file(Heading);
    for (const auto& [key, value] : values) {
        const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        file += fmt::format("{} {}:{} {}:{}\n", TypeLetters[value.index()], key.size(), key, text.size(), text);
    }
    return file + ChecksumLine(file);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Takes "3:abc" and the separator after it off the front. A damaged length rarely lands on the separator.
std::optional<std::string_view> TakeField(std::string_view& rest, char separator)
{
    const std::size_t colon = rest.find(':');
    const auto length = ParseNumber<std::size_t>(rest.substr(0, colon));
    if (colon == std::string_view::npos || !length || *length >= rest.size() - colon - 1 ||
        rest[colon + 1 + *length] != separator)
        return std::nullopt;
    const std::string_view field = rest.substr(colon + 1, *length);
    rest.remove_prefix(colon + *length + 2);
    return field;
}

std::optional<PreferenceStore::Value> ParseValue(char typeLetter, std::string_view text)
{
    switch (typeLetter) {
    case 's': return std::string(text);
    case 'i': return ParseNumber<int>(text);
    case 'f': return ParseNumber<float>(text);
    default: return std::nullopt;
    }
}

// One value's line off the front of the rest.
std::optional<std::pair<std::string, PreferenceStore::Value>> TakeValue(std::string_view& rest)
{
    if (rest.size() <= 2 || rest[1] != ' ')
        return std::nullopt;
    const char typeLetter = rest.front();
    rest.remove_prefix(2);
    const auto key = TakeField(rest, ' ');
    const auto text = key ? TakeField(rest, '\n') : std::nullopt;
    auto value = text ? ParseValue(typeLetter, *text) : std::nullopt;
    if (!value)
        return std::nullopt;
    return std::pair(std::string(*key), std::move(*value));
}

std::optional<PreferenceStore::Values> Decode(std::string_view file)
{
    std::string_view rest = file.substr(0, file.rfind("crc "));
    if (!rest.starts_with(Heading) || file.substr(rest.size()) != ChecksumLine(rest))
        return std::nullopt;
    rest.remove_prefix(Heading.size());

    PreferenceStore::Values values;
    while (!rest.empty()) {
        auto value = TakeValue(rest);
        if (!value)
            return std::nullopt;
        values.insert(*std::move(value));
    }
    return values;
}

// What a damaged file still holds: every value whose line reads whole, found again after the damage by trying each
// later byte, since the damage may have taken the line break before it. Keys are unique in a whole file, so a key read
// twice is damage as well, and neither copy is trusted.
PreferenceStore::Values Salvage(std::string_view file)
{
    PreferenceStore::Values values;
    std::set<std::string, std::less<>> doubtful;
    std::string_view rest = file.starts_with(Heading) ? file.substr(Heading.size()) : file;
    while (!rest.empty()) {
        std::string_view attempt = rest;
        if (auto value = TakeValue(attempt)) {
            if (!values.insert(*value).second)
                doubtful.insert(value->first);
            rest = attempt;
            continue;
        }
        rest.remove_prefix(1);
    }
    for (const std::string& key : doubtful)
        values.erase(key);
    return values;
}

} // namespace

PreferenceStore::PreferenceStore(Console& console, const std::optional<std::string>& folder)
    : _console(console), _path(folder ? *folder + "/preferences" : "")
{
    if (folder && FileExists(_path))
        Load();
}

template <class T>
std::optional<T> PreferenceStore::Get(std::string_view key) const
{
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) const
{
    return Get<std::string>(key);
}

std::optional<int> PreferenceStore::GetInt(std::string_view key) const
{
    return Get<int>(key);
}

std::optional<float> PreferenceStore::GetFloat(std::string_view key) const
{
    return Get<float>(key);
}

bool PreferenceStore::Save()
{
    if (_values == _saved)
        return true;
    try {
        if (!_path.empty())
            ReplaceFile(_path, Encode(_values));
    } catch (const std::system_error& error) {
        _console.Write(Console::Level::Error, fmt::format("The preferences could not be saved: {}", error.what()));
        return false;
    }
    _saved = _values;
    return true;
}

void PreferenceStore::Load()
{
    const std::string file = ReadFile(_path).value_or("");
    if (auto values = Decode(file))
        _values = _saved = std::move(*values);
    else
        Recover(file);
}

// The damaged file is kept whole beside the new one, which holds what could be read of it.
void PreferenceStore::Recover(std::string_view file)
{
    std::string aside = _path + ".damaged";
    for (int number = 2; FileExists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", _path, number);
    const bool moved = std::rename(_path.c_str(), aside.c_str()) == 0;
    _values = Salvage(file);
    if (moved) {
        _damagedCopy = aside;
        Save();
    }
    _console.Write(Console::Level::Warning,
        fmt::format("The preferences are damaged; {} of their values could be read. The file {} kept as {}",
            _values.size(), moved ? "is" : "could not be", aside));
}

} // namespace Platform
