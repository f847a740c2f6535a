#pragma once

#include "framework/Prelude.h"

#include <array>
#include <functional>
#include <optional>

namespace Cheats {

// One line of the debug console: a value to edit or an action to run.
struct DebugOption {
    enum class Kind { Text, Int, Bool, Action };

    std::string name;
    Kind kind = Kind::Action;
    std::string category;
    std::optional<int> sortKey; // None goes after every keyed option of its category.

    // Values are read and written as text; an Int that does not read as a number is refused by the console.
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
    std::function<void()> run;
};

// The switches that testers reach through the debug console, which only exists when the game was started with --debug.
// The egg and tutorial actions change the records in memory and ask for no save: the next save that anything else asks
// for takes them along. An action that has nothing to act on logs why and does nothing.
class DebugOptions {
public:
    // Setters only store.
    std::string EggName;
    int Shards = 0;
    bool IsOverride = false;
    int BattleSpeed = 0;
    int BattleDamage = 0;
    std::array<int, 10> EnemyIds{};
    std::string ConfigurationNS;

    void AddShards() const;
    void UnlockAllEggs() const;
    void OverrideNextDuelEnemies() { IsOverride = true; }
    void TriggerWin() const;
    void ForceGetConfiguration() const;
    void WaitForConfiguration() const;
    void ResetTutorials() const;

    // Every option, in the console's order: grouped by category in order of first appearance, then by sort key.
    std::vector<DebugOption> Options();
};

} // namespace Cheats
