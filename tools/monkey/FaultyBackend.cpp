#include "monkey/FaultyBackend.h"

#include "playtest/Mutation.h"

#include <functional>

namespace Monkey {
namespace {

// A name as an enumeration writes it: a word of letters and digits that starts with a capital.
bool LooksLikeAName(const std::string& text)
{
    return !text.empty() && text.size() <= 40 && std::isupper(static_cast<unsigned char>(text.front())) &&
        std::ranges::all_of(text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

void FindSpots(Base::Json& json, std::vector<Base::Json*>& spots)
{
    if (json.IsNumber() || (json.IsString() && LooksLikeAName(json.AsString())))
        spots.push_back(&json);
    else if (json.IsObject())
        for (auto& member : json.AsObject())
            FindSpots(member.value, spots);
    else if (json.IsArray())
        for (Base::Json& element : json.AsArray())
            FindSpots(element, spots);
}

} // namespace

std::string_view NameOf(Weather weather)
{
    switch (weather) {
    case Weather::Well: return "well";
    case Weather::Failing: return "failing";
    case Weather::Stalling: return "stalling";
    case Weather::Rubbish: return "rubbish";
    case Weather::Mixed: return "mixed";
    case Weather::Unreadable: return "unreadable";
    }
    return "?";
}

FaultyBackend::FaultyBackend(Playtest::PlayedGame& game, std::uint64_t seed) : _game(game), _random(seed)
{
    game.platform.http.handler = [this](const Platform::HttpRequest& request) { return Serve(request); };
}

// Damaged bytes that no reader can take for an answer, as a broken proxy or a cut connection give.
std::string FaultyBackend::Rubbish(std::string_view body)
{
    std::string damaged = Playtest::MutateText(body, _random);
    while (!damaged.empty() && Base::Json::TryParse(damaged))
        damaged.resize(damaged.size() / 2);
    return damaged;
}

// Well-formed answers that another version of the backend, or a client that wrote data of its own making, could give:
// a few names that no enumeration has and numbers of the wrong kind, in the same places for as long as the weather
// lasts, so that asking again does not help.
std::string FaultyBackend::Unreadable(std::string_view body, std::string_view key)
{
    auto json = Base::Json::TryParse(body);
    if (!json)
        return std::string(body);
    std::vector<Base::Json*> spots;
    FindSpots(*json, spots);
    if (spots.empty())
        return std::string(body);
    Base::Random random(std::hash<std::string_view>()(key) ^ (_spell * 0x9e3779b97f4a7c15ULL));
    for (int spoilt = int(random.Index(3)) + 1; spoilt > 0; --spoilt) {
        Base::Json& spot = *spots[random.Index(spots.size())];
        if (spot.IsString())
            spot = "Unheardof" + spot.AsString();
        else if (const std::string digits = spot.AsNumberText();
            random.Index(2) == 0 && digits.find_first_of(".eE") == std::string::npos)
            spot = Base::Json::FromNumberText(digits + ".5");
        else
            spot = digits;
    }
    ++spoiled;
    ++unreadable;
    return json->ToString();
}

Platform::HttpReply FaultyBackend::Serve(const Platform::HttpRequest& request)
{
    if (weather != _lastWeather) {
        _lastWeather = weather;
        ++_spell;
    }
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
    if (now == Weather::Unreadable) {
        const auto body = Base::Json::TryParse(request.body);
        const Base::Json* key = body ? body->Find("key") : nullptr;
        reply.response->body = Unreadable(reply.response->body, key && key->IsString() ? key->AsString() : "");
        lastRubbishMicroseconds = _game.platform.clock.MonotonicMicroseconds();
        return reply;
    }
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
