/*
 * Answers questions about settings from three sources kept in memory: the overrides, the game's
 * shipped classes and the backend's data files. Public methods take the mutex, look for an edit of
 * the overrides where these matter, and return copies, so nothing they hand out depends on the
 * lock. The private helpers take no lock and return references or pointers into the members, so
 * they must be called with the mutex held, except during construction.
 */
#include "backend/Settings.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <utility>

namespace Backend {
namespace {

using Base::Json;

Json ReadObject(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(fmt::format("Can't read {}.", path));
    std::ostringstream text;
    text << file.rdbuf();
    try {
        return std::move(Json::Parse(text.view()).AsObject());
    } catch (const Base::JsonError& error) {
        // Adds the path and makes the error a runtime_error, the type that Refresh catches.
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

Json ReadOverrides(const std::string& path)
{
    Json overrides = path.empty() ? Base::JsonObject() : ReadObject(path);
    overrides.AsObject().Erase("Version"); // The backend counts versions itself.
    for (const auto& [className, members] : overrides.AsObject()) {
        if (!members.IsObject())
            throw std::runtime_error(fmt::format("{}: {} must be an object.", path, className));
    }
    return overrides;
}

} // namespace

Settings::Settings(std::string assetsFolder, std::string overridesFile)
    : _assetsFolder(std::move(assetsFolder)), _overridesFile(std::move(overridesFile))
{
    // Read directly, because Refresh would only print a problem and carry on, and a start with
    // broken overrides has to fail.
    _overrides = ReadOverrides(_overridesFile);
    DataFile(RulesClass); // A wrong assets folder should stop the start, not the first player.
    Refresh();
}

Json Settings::Game(std::string_view className, std::string_view key)
{
    const std::lock_guard lock(_mutex);
    Refresh();
    // An override wins over the shipped value, but one that is null counts as absent and lets the
    // shipped value through.
    if (const Json* value = FindOverride(className, key))
        return *value;
    const Json& shipped =
        Cached(_shipped, className, fmt::format("{}/settings/{}.json", _assetsFolder, className), true);
    const Json* value = shipped.Find(key);
    return value ? *value : Json();
}

Json Settings::ShippedGame(std::string_view className)
{
    const std::lock_guard lock(_mutex);
    return Cached(_shipped, className, fmt::format("{}/settings/{}.json", _assetsFolder, className), true);
}

Json Settings::Rule(std::string_view key)
{
    const std::lock_guard lock(_mutex);
    Refresh();
    if (const Json* value = FindOverride(RulesClass, key))
        return *value;
    return Cached(_dataFiles, RulesClass, fmt::format("{}/backend/{}.json", _assetsFolder, RulesClass), false).At(key);
}

Json Settings::DataFile(std::string_view name)
{
    const std::lock_guard lock(_mutex);
    return Cached(_dataFiles, name, fmt::format("{}/backend/{}.json", _assetsFolder, name), false);
}

Json Settings::Overrides()
{
    const std::lock_guard lock(_mutex);
    Refresh();
    return _overrides;
}

std::uint64_t Settings::Generation()
{
    const std::lock_guard lock(_mutex);
    // Looks first, so that the number already counts an edit made just before the call.
    Refresh();
    return _generation;
}

// A look at the file's stamp costs a system call; reading and parsing it, far more.
void Settings::Refresh()
{
    if (_overridesFile.empty())
        return;
    // With an error code these calls report a missing file instead of throwing, and the stamp
    // stays empty.
    std::error_code error;
    std::optional<Stamp> stamp;
    if (const auto time = std::filesystem::last_write_time(_overridesFile, error); !error)
        if (const auto size = std::filesystem::file_size(_overridesFile, error); !error)
            stamp = Stamp{time, size};
    // An empty stamp never ends the look here, so a missing file is tried again at each call until
    // it is back.
    if (stamp && stamp == _overridesStamp)
        return;
    // Noted before reading, so a broken file is not parsed again until it is edited, and an edit
    // during the read still shows as a new stamp.
    _overridesStamp = stamp;
    try {
        Json overrides = ReadOverrides(_overridesFile);
        // Forgotten after a good read, so that the same problem is printed again if it returns.
        _lastProblem.clear();
        // Saving the file with equal content leaves the generation alone.
        if (overrides != _overrides) {
            _overrides = std::move(overrides);
            ++_generation;
        }
    } catch (const std::runtime_error& error) {
        // Prints a problem once, not at every request that meets it.
        if (std::exchange(_lastProblem, error.what()) != error.what())
            fmt::print(stderr, "Keeping the earlier overrides. {}\n", error.what());
    }
}

// Entries are never dropped, so the returned reference stays valid, and a changed file is seen
// only after a restart. That holds for a missing file too, which is kept as an empty object. A
// failed read stores nothing and is tried again.
const Json& Settings::Cached(std::map<std::string, Json, std::less<>>& cache, std::string_view name,
    const std::string& path, bool mayBeMissing)
{
    if (const auto found = cache.find(name); found != cache.end())
        return found->second;
    Json content = mayBeMissing && !std::filesystem::exists(path) ? Json(Base::JsonObject()) : ReadObject(path);
    return cache.emplace(std::string(name), std::move(content)).first->second;
}

const Json* Settings::FindOverride(std::string_view className, std::string_view key)
{
    const Json* members = _overrides.Find(className);
    const Json* value = members ? members->Find(key) : nullptr;
    return value && !value->IsNull() ? value : nullptr;
}

} // namespace Backend
