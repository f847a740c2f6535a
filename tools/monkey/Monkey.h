#pragma once

#include "monkey/FaultyBackend.h"
#include "playtest/Hand.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace Monkey {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    int taps = 1000; // Taps and drags, in all.
    int days = 0; // Of sensible play before the monkey comes: 0 is a new device.
    double watchdogSeconds = 120; // Of real time without a step, before the run counts as hung.
    bool verbose = false;
};

// The last steps of a run, for the report of a failure; the watchdog reads them from its own thread.
class StepLog {
public:
    void Add(std::string step);
    std::string Last() const;
    std::uint64_t Count() const { return _count; }

private:
    mutable std::mutex _mutex;
    std::deque<std::string> _steps;
    std::atomic<std::uint64_t> _count = 0;
};

// Ends the process with the seed and the last steps when the run stops taking steps.
class Watchdog {
public:
    Watchdog(const StepLog& log, std::string replay, double seconds);
    ~Watchdog();

private:
    const StepLog& _log;
    std::mutex _mutex;
    std::condition_variable _stopped;
    bool _stopping = false;
    std::thread _thread;
};

// Plays the real game with random taps and drags, mixed with what a device and a network do to a game: backgrounding,
// clock jumps, configuration refreshes, world switches, restarts, crashes, and a backend that fails, stalls and answers
// rubbish. After every step it checks that no balance in the record has gone below zero and that the game caught no
// failure; each time the backend is well again, that no loader or transition stays up.
class Run {
public:
    Run(Playtest::PlayedGame& game, const MonkeyOptions& options);

    // Throws on the first broken rule.
    void Play();

    const StepLog& Log() const { return _log; }
    std::string Replay() const;
    std::string Summary() const;

private:
    void Act();
    void Tap();
    void Background();
    void JumpClock();
    void RefreshConfiguration();
    void SwitchWorld();
    void ChangeWeather();
    void Restart(bool crash);

    void CheckRecord() const;
    void CheckFailures();
    void Settle();

    void Note(std::string step);

    Playtest::PlayedGame& _game;
    MonkeyOptions _options;
    Base::Random _random;
    Playtest::Hand _hand;
    FaultyBackend _backend;
    StepLog _log;
    int _taps = 0;
    int _settled = 0;
    int _restarts = 0;
    std::set<std::string> _caughtAfterRubbish;
};

} // namespace Monkey
