/*
 * Holds the level and experience, and ties their setters to broadcast signals.
 */
#include "progression/levels/LevelNamespace.h"

#include "progression/levels/LevelSignals.h"

namespace Levels {

void LevelNamespace::SetLevel(int value)
{
    Store<PlayerLevelBroadcastSignal>(_level, value);
}

void LevelNamespace::SetExp(std::int64_t value)
{
    // LevelsService answers this signal by calling SetExp again, so without the check the two
    // would call each other endlessly.
    if (value != _exp)
        Store<PlayerExpBroadcastSignal>(_exp, value);
}

void LevelNamespace::Broadcast()
{
    Raise<PlayerLevelBroadcastSignal>(_level);
    Raise<PlayerExpBroadcastSignal>(_exp);
}

void LevelNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("level", _level);
    props.TryAdd("exp", _exp);
}

} // namespace Levels
