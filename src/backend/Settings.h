#pragma once

#include "base/Json.h"

#include <mutex>

namespace Backend {

// The data files as the game sees them: what was shipped, with the operator's overrides on top. Files are read when
// they are asked for, so an edit shows in the next request. Safe on any thread.
class Settings {
public:
    // The backend's own class. It is overridden like any other, but never sent to a client.
    static constexpr std::string_view RulesClass = "BackendRules";

    // Throws when the rules or the overrides can't be read.
    Settings(std::string assetsFolder, std::string overridesFile);

    // One member of a settings class of the game; null when nothing gives it.
    Base::Json Game(std::string_view className, std::string_view key);

    // A settings class of the game as shipped, without the overrides; empty when there is no such file.
    Base::Json ShippedGame(std::string_view className) const;

    // One member of BackendRules.json.
    Base::Json Rule(std::string_view key);

    // A whole file of the backend's folder, named without ".json".
    Base::Json DataFile(std::string_view name) const;

    // One object per class. While the file is broken, its last good content stands.
    Base::Json Overrides();

private:
    std::optional<Base::Json> FindOverride(std::string_view className, std::string_view key);

    std::string _assetsFolder;
    std::string _overridesFile;
    std::mutex _mutex;
    Base::Json _overrides;
    std::string _lastProblem;
};

} // namespace Backend
