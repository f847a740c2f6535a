/*
 * Moves a behaviour through its life. SetRunning wakes, enables and disables it and puts its hook
 * on the frame loop, RunFrame starts and updates it, and Retire ends it; each overridable step
 * runs guarded.
 */
#include "engine/scene/Behaviour.h"

#include "engine/Runtime.h"
#include "engine/core/Failure.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {
constexpr std::string_view Boundary = "Scene error";
}

void Behaviour::Update()
{
    // Remembered so that enabling it again does not put it back on the frame loop.
    _updates = false;
    _frame.Unlink();
}

void Behaviour::Listen(std::initializer_list<Gesture> gestures)
{
    for (const Gesture gesture : gestures)
        _gestures |= 1u << int(gesture);
}

void Behaviour::SetRunning(bool running)
{
    if (std::exchange(_running, running) == running)
        return;
    if (running && !std::exchange(_awake, true))
        Guarded(Boundary, [this] { Awake(); });

    // Awake may have switched it off again, or off and on.
    if (std::exchange(_enableAnnounced, _running) == _running)
        return;
    if (!_running) {
        _frame.Unlink();
        Guarded(Boundary, [this] { OnDisable(); });
        return;
    }
    if (_updates) {
        _frame.Aim<&Behaviour::RunFrame>(this);
        Runtime::Current().Schedule(Runtime::Phase::Update, _frame);
    }
    Guarded(Boundary, [this] { OnEnable(); });
}

void Behaviour::RunFrame()
{
    if (!std::exchange(_started, true))
        Guarded(Boundary, [this] { Start(); });
    // Start may have disabled it, and then Update must not run in this frame.
    if (_running)
        Guarded(Boundary, [this] { Update(); });
}

void Behaviour::Retire()
{
    if (!IsAlive())
        return;
    // Tasks are unwound before OnDestroy, while the members they use still exist.
    EndLife();
    if (_awake)
        Guarded(Boundary, [this] { OnDestroy(); });
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    if (_node)
        Synchronise();
}

void Component::Synchronise()
{
    SetRunning(_enabled && _node->IsActiveInHierarchy());
}

} // namespace Engine
