/*
 * Drives the game frame by frame and owns what the frames share. The constructor publishes itself
 * as the current runtime and makes the root node; Run then repeats Step until something calls
 * Quit, and ShutDown keeps stepping for a while so that held work can finish. Step reads the
 * clock, polls events and runs the hook phases around tweens and layout. Nodes handed to
 * FreeAtEndOfFrame wait in a list that Step empties, and shared objects live in a file-wide table
 * that the destructor clears.
 */
#include "engine/Runtime.h"

#include "base/Random.h"
#include "engine/core/Failure.h"
#include "engine/core/Shared.h"
#include "engine/scene/Input.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Node.h"
#include "engine/scene/Painter.h"
#include "engine/tweens/Tween.h"
#include "platform/Device.h"
#include "platform/Display.h"
#include "platform/Http.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

// After a hitch the game slows down rather than leaping.
constexpr std::int64_t LongestFrame = 250'000;
constexpr std::int64_t QuitGrace = 2'000'000;
constexpr std::size_t FailuresKept = 200;

// The table of objects behind Shared. Clear empties the slots but keeps their count, because each
// slot number sits in a function static that outlives a Runtime and is used again by the next one.
struct SharedObjects {
    struct Entry {
        std::size_t slot;
        void (*destroy)(void*);
    };

    // Newest first, and a destructor may still make another.
    void Clear()
    {
        while (!inOrderMade.empty()) {
            const Entry entry = inOrderMade.back();
            inOrderMade.pop_back();
            // The slot is emptied before the destructor runs, so asking for the same class from
            // there makes a new object instead of returning the dying one, and the loop then
            // destroys that too.
            entry.destroy(std::exchange(bySlot[entry.slot], nullptr));
        }
    }

    std::vector<void*> bySlot;
    std::vector<Entry> inOrderMade;
};

Runtime* current = nullptr;
SharedObjects sharedObjects;

} // namespace

std::size_t Detail::NewSharedSlot()
{
    sharedObjects.bySlot.push_back(nullptr);
    return sharedObjects.bySlot.size() - 1;
}

void* Detail::FindShared(std::size_t slot)
{
    return sharedObjects.bySlot[slot];
}

void Detail::KeepShared(std::size_t slot, void* object, void (*destroy)(void*))
{
    sharedObjects.bySlot[slot] = object;
    sharedObjects.inOrderMade.push_back({slot, destroy});
}

struct Runtime::Systems {
    explicit Systems(std::uint64_t seed) : random(seed) {}

    void FreeDestroyed()
    {
        // Swapping the list out first lets a dying node hand over more nodes without touching the
        // vector being cleared; the loop then takes those.
        while (!destroyed.empty())
            std::exchange(destroyed, {}).clear();
    }

    Base::Random random;
    HookList phases[3];
    Input input;
    Painter painter;
    std::unique_ptr<Node> root;
    std::vector<std::unique_ptr<Node>> destroyed;
};

Runtime::Runtime(Platform::Ports ports, RuntimeOptions options)
    : _ports(ports), _options(options), _systems(std::make_unique<Systems>(options.seed))
{
    if (current)
        throw std::logic_error("There is a Runtime already");
    current = this;
    _systems->root = Node::MakeRoot(Platform::CanvasSize);
    _frameStart = _frameDue = _ports.clock.MonotonicMicroseconds();
}

Runtime::~Runtime()
{
    // Every task is unwound first, so that closing steps still find the scene and the services they work on.
    EndLife();
    Root().DestroyChildren();
    _systems->FreeDestroyed();
    sharedObjects.Clear();
    _systems.reset();
    current = nullptr;
}

Runtime& Runtime::Current()
{
    if (!current)
        throw std::logic_error("There is no Runtime");
    return *current;
}

Base::Random& Runtime::Random()
{
    return _systems->random;
}

Node& Runtime::Root()
{
    return *_systems->root;
}

Input& Runtime::GetInput()
{
    return _systems->input;
}

void Runtime::Step()
{
    // Frames keep to their beat, but a late one is not made up for by rushing the next ones.
    _frameDue = std::max(_frameDue + _framePeriod, _ports.clock.MonotonicMicroseconds() - _framePeriod / 2);
    // With a period of 16,667 and a last due time of 100,000, a clock at 110,000 makes the next
    // one 116,667. At 200,000 it becomes 191,667, which has passed already, so the frame starts
    // without a sleep.
    _ports.clock.SleepUntil(_frameDue);
    const std::int64_t now = _ports.clock.MonotonicMicroseconds();
    const double elapsed = _paused ? 0 : double(std::min(now - _frameStart, LongestFrame)) / 1e6;
    // Moves on during a pause too, so the first frame after it does not count the paused time.
    _frameStart = now;
    _deltaTime = float(elapsed);
    _time += elapsed;
    ++_frameCount;

    const auto run = [this](Phase phase) { _systems->phases[int(phase)].RunEach(); };
    PollEvents();
    Guarded("HTTP error", [this] { _ports.http.Poll(); });
    if (!_paused)
        run(Phase::Update);
    run(Phase::Waits);
    if (!_paused)
        Tweens::Advance(_deltaTime);
    Layout::Update(Root());
    run(Phase::EndOfFrame);
    _systems->FreeDestroyed();

    if (!_paused && _ports.display.IsVisible())
        _ports.display.Present(Draw());
}

void Runtime::PollEvents()
{
    using Kind = Platform::InputEvent::Kind;
    // Once quitting, a Resume event leaves the game paused, so the steps that ShutDown runs cannot
    // start play again.
    while (const auto event = _ports.display.PollEvent()) {
        if (event->kind == Kind::Quit)
            Quit();
        else if (event->kind == Kind::Pause || event->kind == Kind::Resume)
            SetPaused(event->kind == Kind::Pause || _quitting);
        else if (!_paused)
            _systems->input.Handle(*event);
    }
}

void Runtime::Run()
{
    while (!_quitting)
        Step();
    ShutDown();
}

void Runtime::SetPaused(bool paused)
{
    if (std::exchange(_paused, paused) == paused)
        return;
    if (paused)
        _systems->input.CancelPointer();
    Root().Broadcast([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Runtime::ShutDown()
{
    Quit();
    SetPaused(true);
    Root().Broadcast([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    const std::int64_t deadline = _ports.clock.MonotonicMicroseconds() + QuitGrace;
    while (_quitHolds > 0 && _ports.clock.MonotonicMicroseconds() < deadline)
        Step();
}

const Platform::DrawList& Runtime::Draw()
{
    return _systems->painter.Paint(Root());
}

void Runtime::RecordFailure(std::string line)
{
    // Something that fails every frame is worth one line, not sixty a second.
    if (std::ranges::find(_failures, line) != _failures.end())
        return;
    _ports.console.Write(Platform::Console::Level::Error, line);
    // At 200 lines the oldest makes room, and that one would be written again if it came back.
    if (_failures.size() == FailuresKept)
        _failures.erase(_failures.begin());
    _failures.push_back(std::move(line));
}

void Runtime::Schedule(Phase phase, Hook& hook)
{
    _systems->phases[int(phase)].Add(hook);
}

void Runtime::FreeAtEndOfFrame(std::unique_ptr<Node> node)
{
    _systems->destroyed.push_back(std::move(node));
}

} // namespace Engine
