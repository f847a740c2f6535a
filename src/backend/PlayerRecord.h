#pragma once

#include "base/Json.h"

#include <cstdint>
#include <vector>

// All that the backend knows about the inside of a player's record. The rest is the game's business.
namespace Backend {

class Settings;

// Whose record it is, and on which world.
struct Profile {
    std::string account;
    int world = 0;
    std::string name;
};

// The tree of a record's text with no more in it than ReadProfile and Summarise read, which they read as they would the
// whole record's; none when the text is not JSON.
std::optional<Base::Json> SkimRecord(std::string_view text);

// None when the JSON is not a player's record.
std::optional<Profile> ReadProfile(const Base::Json& record);

void WriteProfile(Base::Json& record, const Profile& profile);

// NewPlayer.json, fitted to the game's settings: its eggs, team slots, energy and frame colours.
Base::Json NewPlayerRecord(Settings& settings, std::int64_t now);

// What a summary may hold, from the game's settings: how many avatars there are (any number from 1 when 0). An egg
// that the catalogue lacks is let through, since a later game may know more eggs than the server.
struct SummaryRules {
    int avatars = 0;
};
SummaryRules SummaryRulesOf(Settings& settings);

// An egg's rank runs from 0 to this; the duels look up their skills by it.
inline constexpr std::int64_t MaxEggStars = 12;

// Far more than the team slots of any player.
inline constexpr std::size_t MaxTeamSize = 20;

// A longer name or frame than this is no player's.
inline constexpr std::size_t MaxNameBytes = 1024;

// What other players see of a record, except for "hashUserId": each member of the type and in the range that the
// game reads, the game's default for one that is missing. Throws a JsonError that names the member that can't be so.
Base::JsonObject Summarise(const Base::Json& record, const SummaryRules& rules);

} // namespace Backend
