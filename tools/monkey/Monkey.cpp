#include "monkey/Monkey.h"

#include "framework/services/ServiceLocator.h"
#include "framework/signals/FrameworkSignals.h"
#include "player/record/KGPlayer.h"
#include "player/saving/KGPlayerService.h"
#include "playtest/Sight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/core.h>
#include <iostream>

namespace Monkey {

namespace {

constexpr std::size_t LoggedSteps = 40;
// Long enough for every request that keeps trying to get through, once the backend is well.
constexpr double SecondsToSettle = 180;
// How long after a damaged answer a failure may be its doing.
constexpr double SecondsForRubbish = 30;

// Whatever covers the screen while the game waits: a transition's fade, the busy indicator, the title's loading bar.
// A title that tells the player that the server does not answer, and that it keeps trying, covers nothing.
std::string WhatCovers()
{
    if (!Playtest::FindVisible("unreachableText").empty())
        return {};
    for (const std::string_view cover :
        {"fadeBackground", "loader", "transitionScreenContainer", "loadingProgressText"})
        if (!Playtest::FindVisible(cover).empty())
            return std::string(cover);
    return {};
}

// Every number in the record counts something that cannot be owed: a balance, an amount, a level, a time. Only an id
// may be -1, for none.
void FindNegatives(const Base::Json& json, const std::string& pointer, std::vector<std::string>& found)
{
    if (json.IsNumber() && json.AsNumberText().starts_with('-') &&
        !(pointer.ends_with("Id") && json.AsNumberText() == "-1"))
        found.push_back(fmt::format("{} is {}", pointer, json.AsNumberText()));
    else if (json.IsObject())
        for (const auto& [key, value] : json.AsObject())
            FindNegatives(value, pointer + "/" + key, found);
    else if (json.IsArray())
        for (std::size_t index = 0; index < json.AsArray().size(); ++index)
            FindNegatives(json.AsArray()[index], fmt::format("{}/{}", pointer, index), found);
}

} // namespace

void StepLog::Add(std::string step)
{
    const std::lock_guard lock(_mutex);
    _steps.push_back(fmt::format("{:>7} {}", _count.load(), std::move(step)));
    if (_steps.size() > LoggedSteps)
        _steps.pop_front();
    ++_count;
}

std::string StepLog::Last() const
{
    const std::lock_guard lock(_mutex);
    std::string text;
    for (const std::string& step : _steps)
        text += "  " + step + "\n";
    return text;
}

Watchdog::Watchdog(const StepLog& log, std::string replay, double seconds) : _log(log)
{
    _thread = std::thread([this, replay = std::move(replay), seconds] {
        std::unique_lock lock(_mutex);
        for (std::uint64_t before = ~0ULL; !_stopping;) {
            const std::uint64_t now = _log.Count();
            if (now == before) {
                fmt::print(stderr, "monkey: hung: no step for {:.0f} seconds\n  replay: {}\n  last steps:\n{}", seconds,
                    replay, _log.Last());
                std::fflush(stderr);
                std::_Exit(3);
            }
            before = now;
            _stopped.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _stopping; });
        }
    });
}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _stopped.notify_all();
    _thread.join();
}

Run::Run(Playtest::PlayedGame& game, const MonkeyOptions& options)
    : _game(game), _options(options), _random(options.seed), _hand(game), _backend(game, options.seed ^ 0x5eed)
{
}

std::string Run::Replay() const
{
    return fmt::format("monkey --seed {} --days {} --taps {}", _options.seed, _options.days, _options.taps);
}

std::string Run::Summary() const
{
    std::string text =
        fmt::format("{} taps and drags in {} steps, {} spoiled answers ({} well formed), {} times settled, {} restarts",
            _taps, _log.Count(), _backend.spoiled, _backend.unreadable, _settled, _restarts);
    for (const std::string& failure : _caughtAfterRubbish)
        text += "\n  caught after a damaged answer: " + failure;
    return text;
}

void Run::Play()
{
    Note("start");
    while (_taps < _options.taps) {
        Act();
        _game.platform.console.lines.clear();
        CheckFailures();
        CheckRecord();
    }
    _backend.weather = Weather::Well;
    _game.platform.http.SetReachable(true);
    Settle();
}

void Run::Act()
{
    // A deleted account closes the game, and the player starts it again.
    if (_game.GetRuntime().IsQuitting())
        return Restart(false);
    const std::size_t roll = _random.Index(1000);
    if (roll < 900)
        Tap();
    else if (roll < 920)
        Note("back"), _hand.Press(Platform::Key::Back);
    else if (roll < 940)
        Background();
    else if (roll < 960)
        JumpClock();
    else if (roll < 970)
        RefreshConfiguration();
    else if (roll < 978)
        SwitchWorld();
    else if (roll < 997)
        ChangeWeather();
    else
        Restart(roll < 999);
}

void Run::Tap()
{
    Note(_hand.MonkeyStep());
    if (++_taps % 5000 == 0)
        fmt::print("{} taps and drags\n", _taps);
}

void Run::Background()
{
    const double seconds = _random.Index(3) == 0 ? _random.Range(60.0f, 36'000.0f) : _random.Range(0.0f, 5.0f);
    Note(fmt::format("background for {:.0f}s", seconds));
    _game.platform.display.Push({.kind = Platform::InputEvent::Kind::Pause});
    _game.Step();
    _game.platform.clock.Advance(std::int64_t(seconds * 1e6));
    _game.Step(_random.Range(0, 30));
    _game.platform.display.Push({.kind = Platform::InputEvent::Kind::Resume});
    _game.Step();
}

// Forwards by up to three days, or back by up to one, as when a player changes the device's date.
void Run::JumpClock()
{
    const bool back = _random.Index(4) == 0;
    const double seconds = std::pow(10.0, _random.Range(1.0f, back ? 4.9f : 5.4f));
    Note(fmt::format("clock {} {:.0f}s", back ? "back" : "forward", seconds));
    if (back)
        _game.platform.clock.JumpWallClock(-std::int64_t(seconds * 1e3));
    else
        _game.platform.clock.Advance(std::int64_t(seconds * 1e6));
    _game.Step();
}

void Run::RefreshConfiguration()
{
    Note("refresh the configuration");
    KGInfrastructure::SignalBus::Get<KGInfrastructure::MidSessionUpdateSignal>().Invoke();
    _game.Step();
}

// Through the menu of the home screen's top bar, as a player would: it is out of reach during a duel, for one.
void Run::SwitchWorld()
{
    const auto reachable = [](std::string_view target) {
        return std::ranges::any_of(Playtest::FindVisible(target), Playtest::IsReachable);
    };
    if (!reachable("menuButton"))
        return Tap();
    Note("switch world");
    // Whatever comes up meanwhile, a pop-up or a transition, may cover the menu: then the player does not get there.
    try {
        _hand.Tap("menuButton");
        if (reachable("SettingsMenuView/\"Worlds\""))
            _hand.Tap("SettingsMenuView/\"Worlds\"");
    } catch (const std::runtime_error& covered) {
        Note(covered.what());
    }
}

void Run::ChangeWeather()
{
    const Weather before = _backend.weather;
    const bool wasReachable = _game.platform.http.IsReachable();
    // The backend is well about half the time.
    constexpr std::array<Weather, 11> weathers{Weather::Well, Weather::Well, Weather::Well, Weather::Well,
        Weather::Well, Weather::Failing, Weather::Stalling, Weather::Rubbish, Weather::Mixed, Weather::Mixed,
        Weather::Unreadable};
    _backend.weather = weathers[_random.Index(weathers.size())];
    // Answers that can't be read come as quickly as good ones: the game must not wait for them either.
    const bool answering = _backend.weather == Weather::Well || _backend.weather == Weather::Unreadable;
    const bool reachable = _random.Index(6) != 0 || answering;
    _game.platform.http.SetReachable(reachable);
    Note(fmt::format("backend {}{}", NameOf(_backend.weather), reachable ? "" : ", and no network"));
    if (answering && (before != _backend.weather || !wasReachable))
        Settle();
}

void Run::Restart(bool crash)
{
    Note(crash ? "crash and start again" : "quit and start again");
    ++_restarts;
    if (crash)
        _game.Kill();
    else
        _game.Quit();
    _game.Start();
    _game.Step();
}

// Once the backend is well, whatever the game waits for comes, and the screen clears.
void Run::Settle()
{
    Note("settle");
    ++_settled;
    // A game that closes meanwhile, as after the account was deleted, covers nothing any more.
    const auto settled = [this] { return _game.GetRuntime().IsQuitting() || WhatCovers().empty(); };
    if (_game.StepUntil(settled, SecondsToSettle))
        return;
    throw std::runtime_error(fmt::format("{} is still up {:.0f}s after the backend became {}\n  On the screen: {}",
        WhatCovers(), SecondsToSettle, NameOf(_backend.weather), Playtest::DescribeTexts()));
}

void Run::CheckRecord() const
{
    auto* players = KGInfrastructure::ServiceLocator::Find<KGInfrastructure::KGPlayerService>();
    if (!players || !players->Player)
        return;
    std::vector<std::string> negatives;
    FindNegatives(players->Player->ToJson(), "", negatives);
    if (!negatives.empty())
        throw std::runtime_error("a balance went below zero: " + negatives.front());
}

// A reader that throws on a damaged answer is caught, logged and carries on by design; what it leaves behind is for
// Settle to find. Any other failure is a fault.
void Run::CheckFailures()
{
    const auto failures = _game.TakeFailures();
    if (failures.empty())
        return;
    const std::int64_t now = _game.platform.clock.MonotonicMicroseconds();
    const bool afterRubbish = _backend.lastRubbishMicroseconds >= 0 &&
        now - _backend.lastRubbishMicroseconds < std::int64_t(SecondsForRubbish * 1e6);
    for (const std::string& failure : failures) {
        // A feature that runs without a player is never an answer's doing.
        const bool withoutPlayer = failure.find("o player is loaded") != std::string::npos;
        if (_options.verbose)
            fmt::print("  caught ({}): {}\n", afterRubbish ? "after rubbish" : NameOf(_backend.weather), failure);
        if (!afterRubbish || withoutPlayer)
            throw std::runtime_error("the game caught a failure: " + failure);
        _caughtAfterRubbish.insert(failure);
    }
}

void Run::Note(std::string step)
{
    if (_options.verbose)
        fmt::print("{:>7} {}\n", _log.Count(), step);
    _log.Add(std::move(step));
}

} // namespace Monkey
