#pragma once

#include "player/record/INamespace.h"

namespace Levels {

// The player's level and the experience collected within it.
class LevelNamespace : public INamespace {
public:
    int Level() const { return _level; }
    void SetLevel(int value);

    // Unlike other setters, this one is silent when the value stays the same.
    std::int64_t Exp() const { return _exp; }
    void SetExp(std::int64_t value);

    void Broadcast() override;
    void DecorateData(JsonObject& props) const override;

private:
    int _level = 0;
    std::int64_t _exp = 0;

    RECORD(LevelNamespace, FIELD_AS(_level, "Level"), FIELD_AS(_exp, "Exp"));
};

} // namespace Levels
