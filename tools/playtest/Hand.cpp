/*
 * Turns what a player does into input events and passes them one by one through Send, which steps
 * the game after each, so that a press gets its step before the move or release that follows.
 * Actions on a named target first wait in Aim until it can be reached, and throw if it stays out
 * of reach. The monkey's steps wait for no target and pick from the nodes visible at that moment.
 */
#include "playtest/Hand.h"

#include "engine/scene/Input.h"
#include "playtest/Sight.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

namespace Playtest {

using Base::Vec2;
using Kind = Platform::InputEvent::Kind;

namespace {

constexpr double SecondsToAppear = 2;
constexpr double SecondsToRest = 0.6;
constexpr int DragSteps = 8;

std::optional<Vec2> ReachablePoint(std::string_view target)
{
    // Several nodes may match, and the first that can be reached wins. Nothing comes back both
    // when none matches and when all are covered; Aim tells the two apart for its message.
    const auto found = FindVisible(target);
    const auto reachable = std::ranges::find_if(found, IsReachable);
    return reachable == found.end() ? std::nullopt : std::optional(reachable->rect.Center());
}

} // namespace

Vec2 Hand::Aim(std::string_view target)
{
    std::optional<Vec2> point;
    const auto appear = [&] {
        if (!_game.StepUntil([&] { return (point = ReachablePoint(target)).has_value(); }, SecondsToAppear))
            throw std::runtime_error(
                fmt::format("{} is {}", target, FindVisible(target).empty() ? "not on the screen" : "covered"));
    };
    appear();
    // Without a step here, the first comparison below could be between two looks at the same
    // frame, and a target still sliding in would seem at rest.
    _game.Step();
    _game.StepUntil(
        [&] {
            // Keeps the new point and compares it with the last one. Two empty points are equal
            // too, so a target that vanishes also ends the wait.
            const auto before = std::exchange(point, ReachablePoint(target));
            return point == before;
        },
        SecondsToRest);
    // Looks again, since the target may have gone meanwhile: this throws or leaves a point to
    // return. One that still moves after SecondsToRest is taken where it is now.
    appear();
    return *point;
}

void Hand::Hold(std::string_view target, double seconds)
{
    HoldAt(Aim(target), seconds);
}

void Hand::Drag(std::string_view from, std::string_view to)
{
    const Vec2 start = Aim(from);
    // Looked up after Aim, which steps the game and may move things. The end need only be visible,
    // not reachable.
    const auto ends = FindVisible(to);
    if (ends.empty())
        throw std::runtime_error(fmt::format("{} is not on the screen", to));
    DragBetween(start, ends.front().rect.Center());
}

void Hand::Scroll(std::string_view target, float distance)
{
    // The wheel counts in steps and runs against the distance: three times WheelStep becomes -3.
    Send({.kind = Kind::Wheel, .position = Aim(target), .wheel = -distance / Engine::Input::WheelStep});
}

void Hand::Type(std::string text)
{
    if (!_game.GetRuntime().GetInput().Focus())
        throw std::runtime_error("no input field has the keyboard");
    Send({.kind = Kind::Text, .text = std::move(text)});
}

void Hand::Press(Platform::Key key)
{
    Send({.kind = Kind::Key, .key = key});
}

void Hand::Monkey(int actions)
{
    while (actions-- > 0 && !_game.GetRuntime().IsQuitting())
        MonkeyStep();
}

std::string Hand::MonkeyStep()
{
    const auto [point, name] = RandomPoint();
    std::string step;
    if (_random.Index(5) == 0) {
        const auto [end, endName] = RandomPoint();
        step = fmt::format("drag {:.0f},{:.0f} {} to {:.0f},{:.0f} {}", point.x, point.y, name, end.x, end.y, endName);
        DragBetween(point, end);
    } else {
        step = fmt::format("tap {:.0f},{:.0f} {}", point.x, point.y, name);
        HoldAt(point, 0);
    }
    _game.Step(_random.Range(0, 20));
    return step;
}

std::pair<Vec2, std::string> Hand::RandomPoint()
{
    auto nodes = VisibleNodes();
    // With one visible node in four tappable, a try hits at 0.99 * 0.25 = 0.2475 and gives up at
    // 0.01, so about 4 picks in 100 land anywhere on the canvas.
    for (int tries = 0; tries < 200 && !nodes.empty() && _random.Index(100) != 0; ++tries)
        if (const SeenNode& seen = nodes[_random.Index(nodes.size())]; IsTappable(seen))
            return {seen.rect.Center(), seen.node->Name()};
    // Braces evaluate from left to right, so x is drawn before y and a seed replays alike.
    return {{_random.Range(0.0f, Platform::CanvasSize.x), _random.Range(0.0f, Platform::CanvasSize.y)}, ""};
}

void Hand::HoldAt(Vec2 point, double seconds)
{
    Send({.kind = Kind::PointerDown, .position = point});
    _game.Pass(seconds);
    Send({.kind = Kind::PointerUp, .position = point});
}

void Hand::DragBetween(Vec2 from, Vec2 to)
{
    Send({.kind = Kind::PointerDown, .position = from});
    // From x = 0 to x = 80 the moves go to 10, 20 and so on up to 80, so the pointer is already at
    // the end when it is released.
    for (int step = 1; step <= DragSteps; ++step)
        Send({.kind = Kind::PointerMove, .position = Base::Lerp(from, to, float(step) / DragSteps)});
    Send({.kind = Kind::PointerUp, .position = to});
}

void Hand::Send(Platform::InputEvent event)
{
    _game.platform.display.Push(std::move(event));
    _game.Step();
}

} // namespace Playtest
