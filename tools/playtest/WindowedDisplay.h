#pragma once

#include "platform/Display.h"
#include "platform/headless/HeadlessDisplay.h"

#include <memory>

namespace Platform {
class Window;
}

namespace Playtest {

// A scripted game shown in a real window, drawn by the renderer that players have, so that what it costs in memory and
// time can be measured. Only the script plays: what happens to the window itself is dropped.
class WindowedDisplay final : public Platform::Display {
public:
    // Throws std::runtime_error when there is no display to open the window on.
    WindowedDisplay(Platform::HeadlessDisplay& script, const Platform::ImageIndex& images,
        const Platform::FontSet& fonts, Platform::Console& console);
    ~WindowedDisplay() override;

    std::optional<Platform::InputEvent> PollEvent() override;
    bool IsVisible() const override { return true; }
    void Present(const Platform::DrawList& frame) override;
    Base::Rect SafeArea() const override { return _script.SafeArea(); }
    void SetTextInput(bool enabled) override { _script.SetTextInput(enabled); }
    void SetVerticalSync(bool enabled) override;
    void SetKeepAwake(bool keepAwake) override { _script.SetKeepAwake(keepAwake); }

private:
    Platform::HeadlessDisplay& _script;
    std::unique_ptr<Platform::Window> _window;
};

} // namespace Playtest
