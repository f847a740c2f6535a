#pragma once

#include "base/Random.h"
#include "playtest/PlayedGame.h"

namespace Playtest {

// Plays with real pointer and key events, through the real hit test. Targets are written as in Sight.h. Like a
// player, it gives a target a moment to appear and come to rest; one that stays covered or off the screen throws.
class Hand {
public:
    explicit Hand(PlayedGame& game) : _game(game) {}

    void Tap(std::string_view target) { Hold(target, 0); }
    // A tap on a spot rather than a target, as on whatever a pointer of the tutorial shows.
    void TapAt(Base::Vec2 point) { HoldAt(point, 0); }
    void Hold(std::string_view target, double seconds);
    void Drag(std::string_view from, std::string_view to);

    // Positive brings what is further down, or further right, into view.
    void Scroll(std::string_view target, float distance);

    void Type(std::string text);
    void Press(Platform::Key key);

    // Random taps and drags, mostly on things that react.
    void Monkey(int actions);

    // One random tap or drag, as Monkey makes them, told in a few words for a replay's log.
    std::string MonkeyStep();

private:
    Base::Vec2 Aim(std::string_view target);
    // The middle of a random node that reacts, and the node's name; now and then any point, and no name.
    std::pair<Base::Vec2, std::string> RandomPoint();
    void HoldAt(Base::Vec2 point, double seconds);
    void DragBetween(Base::Vec2 from, Base::Vec2 to);
    void Send(Platform::InputEvent event);

    PlayedGame& _game;
    Base::Random _random{_game.Seed()};
};

} // namespace Playtest
