#pragma once

#include "platform/Display.h"

#include <deque>
#include <utility>

struct SDL_Window;
union SDL_Event;

namespace Platform {

// Turns what happens to a window into the game's events. Closing it, SIGINT and SIGTERM all end in a Quit that comes
// after a Pause; Pause and Resume always alternate.
class WindowInput {
public:
    explicit WindowInput(SDL_Window* window) : _window(window) {}

    std::optional<InputEvent> Poll();
    bool IsPaused() const { return _paused; }

    // Whether the window was shown, covered, resized or the like since the last call, so that it needs drawing anew.
    bool TakeWindowChange() { return std::exchange(_windowChanged, false); }

private:
    void Translate(const SDL_Event& event);
    void TranslateButton(const SDL_Event& event);
    void SetPaused(bool paused);
    void Quit();
    Base::Vec2 ToCanvas(int x, int y) const;

    SDL_Window* _window;
    std::deque<InputEvent> _events;
    bool _pressed = false;
    bool _paused = false;
    bool _quitting = false;
    bool _windowChanged = true;
};

} // namespace Platform
