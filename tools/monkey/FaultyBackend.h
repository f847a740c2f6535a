#pragma once

#include "base/Random.h"
#include "playtest/PlayedGame.h"

namespace Monkey {

// How the backend behaves for a while.
enum class Weather {
    Well,
    Failing, // Requests do not connect, or get a server error.
    Stalling, // Answers come late, or never until the request times out.
    Rubbish, // Answers arrive, with their bodies damaged.
    Mixed, // Each request meets one of the four above.
    Unreadable, // Answers are well formed and wrong, the same each time: names that no enumeration has, numbers of the
                // wrong kind.
};

std::string_view NameOf(Weather weather);

// Stands in front of the backend in the game's process and spoils its answers as the weather says. What a request
// would change on the backend, it still changes: a failure on the way back is the hardest case for the game.
class FaultyBackend {
public:
    FaultyBackend(Playtest::PlayedGame& game, std::uint64_t seed);

    Weather weather = Weather::Well;
    int spoiled = 0; // Answers that it has spoiled so far.
    int unreadable = 0; // Of those, the well-formed ones.
    std::int64_t lastRubbishMicroseconds = -1; // On the game's clock, when the last damaged answer went out.

private:
    Platform::HttpReply Serve(const Platform::HttpRequest& request);
    std::string Rubbish(std::string_view body);
    std::string Unreadable(std::string_view body, std::string_view key);

    Playtest::PlayedGame& _game;
    Base::Random _random;
    Weather _lastWeather = Weather::Well;
    std::uint64_t _spell = 0; // Counts the changes of weather: an unreadable answer stays the same for one spell.
};

} // namespace Monkey
