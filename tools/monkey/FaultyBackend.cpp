#include "monkey/FaultyBackend.h"

#include "playtest/Mutation.h"

namespace Monkey {

std::string_view NameOf(Weather weather)
{
    switch (weather) {
    case Weather::Well: return "well";
    case Weather::Failing: return "failing";
    case Weather::Stalling: return "stalling";
    case Weather::Rubbish: return "rubbish";
    case Weather::Mixed: return "mixed";
    }
    return "?";
}

FaultyBackend::FaultyBackend(Playtest::PlayedGame& game, std::uint64_t seed) : _game(game), _random(seed)
{
    game.platform.http.handler = [this](const Platform::HttpRequest& request) { return Serve(request); };
}

Platform::HttpReply FaultyBackend::Serve(const Platform::HttpRequest& request)
{
    Weather now = weather;
    if (now == Weather::Mixed)
        now = Weather(_random.Index(4));
    if (now == Weather::Failing && _random.Index(2) == 0) {
        ++spoiled;
        return Platform::HttpReply::Fail();
    }
    Platform::HttpReply reply = _game.Serve(request);
    if (now == Weather::Well || !reply.response)
        return reply;
    ++spoiled;
    switch (now) {
    case Weather::Failing: return Platform::HttpReply::Answer(_random.Index(2) == 0 ? 500 : 503, "Service Unavailable");
    case Weather::Stalling:
        return _random.Index(3) == 0 ? Platform::HttpReply::Stall() : reply.After(_random.Range(5.0f, 90.0f));
    default:
        // Damaged bytes, as a broken proxy gives. Answers that are well formed and wrong are for the readers' own
        // tests: a game cannot tell them from the truth, and keeps, say, a nonsense address until the next refresh.
        reply.response->body = Playtest::MutateText(reply.response->body, _random);
        lastRubbishMicroseconds = _game.platform.clock.MonotonicMicroseconds();
        return reply;
    }
}

} // namespace Monkey
