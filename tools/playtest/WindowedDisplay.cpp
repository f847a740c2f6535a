/*
 * Shows a scripted game's frames in a real window while the script alone supplies input.
 */
#include "playtest/WindowedDisplay.h"

#include "platform/desktop/Window.h"

namespace Playtest {

WindowedDisplay::WindowedDisplay(Platform::HeadlessDisplay& script, const Platform::ImageIndex& images,
    const Platform::FontSet& fonts, Platform::Console& console)
    : _script(script), _window(std::make_unique<Platform::Window>(images, fonts, console))
{
}

// Defined here, where Window is complete, since the unique_ptr has to delete it.
WindowedDisplay::~WindowedDisplay() = default;

std::optional<Platform::InputEvent> WindowedDisplay::PollEvent()
{
    // Empties the window's own queue before the script is asked.
    while (_window->PollEvent()) {
    }
    return _script.PollEvent();
}

void WindowedDisplay::Present(const Platform::DrawList& frame)
{
    _window->Present(frame);
}

void WindowedDisplay::SetVerticalSync(bool enabled)
{
    _script.SetVerticalSync(enabled);
    _window->SetVerticalSync(enabled);
}

} // namespace Playtest
