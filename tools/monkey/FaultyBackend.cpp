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

// Damaged bytes that no reader can take for an answer, as a broken proxy or a cut connection give. Answers that are
// well formed and wrong are for the readers' own tests: a game cannot tell them from the truth, and would keep, say, a
// damaged address from the configuration until its next refresh.
std::string FaultyBackend::Rubbish(std::string_view body)
{
    std::string damaged = Playtest::MutateText(body, _random);
    while (!damaged.empty() && Base::Json::TryParse(damaged))
        damaged.resize(damaged.size() / 2);
    return damaged;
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
        reply.response->body = Rubbish(reply.response->body);
        lastRubbishMicroseconds = _game.platform.clock.MonotonicMicroseconds();
        return reply;
    }
}

} // namespace Monkey
