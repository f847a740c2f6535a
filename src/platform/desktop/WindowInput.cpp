/*
 * Translates SDL's events into the game's and hands them out one by one. Poll feeds SDL events to
 * Translate until something is queued, since one of them may yield nothing, or two events, as a
 * Quit with its Pause does. The flags remember what the game was last told, so that repeated or
 * unmatched changes are dropped.
 */
#include "platform/desktop/WindowInput.h"

#include "platform/render/Renderer.h"

#include <SDL.h>

namespace Platform {
namespace {

using Kind = InputEvent::Kind;

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event)
{
    // Back and Enter act once per press, however long the key is held; the editing keys below
    // repeat.
    const auto once = [&](Key key) { return event.repeat ? std::nullopt : std::optional(key); };
    const auto pasteWith = [&](int modifiers) {
        return event.keysym.mod & modifiers ? std::optional(Key::Paste) : std::nullopt;
    };
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return once(Key::Back);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return once(Key::Enter);
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    // A V without Ctrl gives no key here; the letter itself arrives as SDL_TEXTINPUT.
    case SDLK_v: return pasteWith(KMOD_CTRL);
    case SDLK_INSERT: return pasteWith(KMOD_SHIFT);
    default: return std::nullopt;
    }
}

} // namespace

std::optional<InputEvent> WindowInput::Poll()
{
    for (SDL_Event event; _events.empty() && SDL_PollEvent(&event);)
        Translate(event);
    if (_events.empty())
        return std::nullopt;
    std::optional next = std::move(_events.front());
    _events.pop_front();
    return next;
}

void WindowInput::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TranslateButton(event); break;
    case SDL_MOUSEMOTION: _events.push_back({Kind::PointerMove, ToCanvas(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEWHEEL:
        _events.push_back({Kind::Wheel, ToCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
        if (const std::optional<Key> key = KeyOf(event.key))
            _events.push_back({.kind = Kind::Key, .key = *key});
        break;
    case SDL_TEXTINPUT: _events.push_back({.kind = Kind::Text, .text = event.text.text}); break;
    case SDL_WINDOWEVENT:
        _windowChanged = true;
        // The state is read from the window, not from the event, so any window event brings it up
        // to date. A window that is merely covered or out of focus does not pause.
        SetPaused(SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
        break;
    case SDL_QUIT: Quit(); break;
    default: break;
    }
}

void WindowInput::TranslateButton(const SDL_Event& event)
{
    if (event.button.button != SDL_BUTTON_LEFT)
        return;
    // A press on the bars must not reach what waits beside the canvas to slide in.
    const Base::Vec2 position = ToCanvas(event.button.x, event.button.y);
    // False for a release, and also for a press outside the canvas. Such a press leaves `_pressed`
    // false, so its release is not reported either. A release outside the canvas after a press
    // inside it still is.
    const bool pressed =
        event.type == SDL_MOUSEBUTTONDOWN && Base::Rect{0, 0, CanvasSize.x, CanvasSize.y}.Contains(position);
    if (pressed != _pressed)
        _events.push_back({pressed ? Kind::PointerDown : Kind::PointerUp, position});
    _pressed = pressed;
}

void WindowInput::SetPaused(bool paused)
{
    // Once quitting, no Resume may follow, even if the window is shown again.
    if (paused == _paused || _quitting)
        return;
    _paused = paused;
    _events.push_back({paused ? Kind::Pause : Kind::Resume});
}

void WindowInput::Quit()
{
    // Has to come before `_quitting` is set, which would suppress the Pause. If the game is
    // already paused, only the Quit is added, and a second request to close adds nothing.
    SetPaused(true);
    if (!_quitting)
        _events.push_back({Kind::Quit});
    _quitting = true;
}

// Positions come in the window's own units, which on a dense screen are not pixels.
Base::Vec2 WindowInput::ToCanvas(int x, int y) const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    const PixelRect canvas = Letterbox(width, height);
    // The half aims at the middle of a unit. If the canvas starts at x = 100 and is 400 wide, 100
    // gives 0.5 / 400 of the canvas's width, and 99 gives -0.5 / 400. Positions on the bars thus
    // fall outside the canvas, which TranslateButton relies on.
    return Base::Vec2{(float(x - canvas.x) + 0.5f) / float(canvas.width),
               (float(y - canvas.y) + 0.5f) / float(canvas.height)} *
        CanvasSize;
}

} // namespace Platform
