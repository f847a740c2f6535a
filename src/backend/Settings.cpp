#include "backend/Settings.h"

#include <fmt/core.h>

#include <filesystem>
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
    : _assetsFolder(std::move(assetsFolder)),
      _overridesFile(std::move(overridesFile)),
      _overrides(ReadOverrides(_overridesFile))
{
    DataFile(RulesClass); // A wrong assets folder should stop the start, not the first player.
}

Json Settings::Game(std::string_view className, std::string_view key)
{
    if (std::optional<Json> value = FindOverride(className, key))
        return *std::move(value);
    return std::move(ShippedGame(className)[key]);
}

Json Settings::ShippedGame(std::string_view className) const
{
    const std::string path = fmt::format("{}/settings/{}.json", _assetsFolder, className);
    return std::filesystem::exists(path) ? ReadObject(path) : Json(Base::JsonObject());
}

Json Settings::Rule(std::string_view key)
{
    if (std::optional<Json> value = FindOverride(RulesClass, key))
        return *std::move(value);
    return DataFile(RulesClass).At(key);
}

Json Settings::DataFile(std::string_view name) const
{
    return ReadObject(fmt::format("{}/backend/{}.json", _assetsFolder, name));
}

Json Settings::Overrides()
{
    const std::lock_guard lock(_mutex);
    try {
        _overrides = ReadOverrides(_overridesFile);
        _lastProblem.clear();
    } catch (const std::runtime_error& error) {
        if (std::exchange(_lastProblem, error.what()) != error.what())
            fmt::print(stderr, "Keeping the earlier overrides. {}\n", error.what());
    }
    return _overrides;
}

std::optional<Json> Settings::FindOverride(std::string_view className, std::string_view key)
{
    Json value = std::move(Overrides()[className][key]);
    return value.IsNull() ? std::nullopt : std::optional(std::move(value));
}

} // namespace Backend
