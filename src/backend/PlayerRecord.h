#pragma once

#include "base/Json.h"

// All that the backend knows about the inside of a player's record. The rest is the game's business.
namespace Backend {

class Settings;

// Whose record it is, and on which world.
struct Profile {
    std::string account;
    int world = 0;
    std::string name;
};

// None when the JSON is not a player's record.
std::optional<Profile> ReadProfile(const Base::Json& record);

void WriteProfile(Base::Json& record, const Profile& profile);

// NewPlayer.json, fitted to the game's settings: its eggs, team slots, energy and frame colours.
Base::Json NewPlayerRecord(Settings& settings, std::int64_t now);

// What other players see of a record, except for "hashUserId".
Base::JsonObject Summarise(const Base::Json& record);

} // namespace Backend
