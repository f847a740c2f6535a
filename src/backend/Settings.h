#pragma once

#include "base/Json.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace Backend {

// The data files as the game sees them: what was shipped, with the operator's overrides on top. Each file is read
// once; the overrides are read again when their file changes, so an edit shows in the next request. Safe on any
// thread.
class Settings {
public:
    // The backend's own class. It is overridden like any other, but never sent to a client.
    static constexpr std::string_view RulesClass = "BackendRules";

    // Throws when the rules or the overrides can't be read.
    Settings(std::string assetsFolder, std::string overridesFile);

    // One member of a settings class of the game; null when nothing gives it.
    Base::Json Game(std::string_view className, std::string_view key);

    // A settings class of the game as shipped, without the overrides; empty when there is no such file.
    Base::Json ShippedGame(std::string_view className);

    // One member of BackendRules.json.
    Base::Json Rule(std::string_view key);

    // A whole file of the backend's folder, named without ".json".
    Base::Json DataFile(std::string_view name);

    // One object per class. While the file is broken, its last good content stands.
    Base::Json Overrides();

    // Rises with every change of the overrides that was read, so that what is made from them can be kept.
    std::uint64_t Generation();

private:
    // What tells an edit of the overrides' file: its time, size and file.
    struct Stamp {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        auto operator<=>(const Stamp&) const = default;
    };

    void Refresh();
    const Base::Json& Cached(std::map<std::string, Base::Json, std::less<>>& cache, std::string_view name,
        const std::string& path, bool mayBeMissing);
    const Base::Json* FindOverride(std::string_view className, std::string_view key);

    std::string _assetsFolder;
    std::string _overridesFile;
    std::mutex _mutex;
    Base::Json _overrides;
    std::optional<Stamp> _overridesStamp;
    std::uint64_t _generation = 0;
    std::string _lastProblem;
    std::map<std::string, Base::Json, std::less<>> _shipped;
    std::map<std::string, Base::Json, std::less<>> _dataFiles;
};

} // namespace Backend
