#pragma once

#include "platform/desktop/WindowInput.h"
#include "platform/desktop/WindowSurface.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShownFrame.h"

namespace Platform {

// The game's window: upright, of any size, with black bars where its shape differs from the canvas's. A frame equal to
// the one on the screen is not drawn again.
class Window final : public Display {
public:
    // Throws std::runtime_error when there is no display to open it on.
    Window(const ImageIndex& images, const FontSet& fonts, Console& console);

    std::optional<InputEvent> PollEvent() override { return _input.Poll(); }
    bool IsVisible() const override { return !_input.IsPaused(); }
    void Present(const DrawList& frame) override;
    Base::Rect SafeArea() const override { return {0, 0, CanvasSize.x, CanvasSize.y}; }
    void SetTextInput(bool enabled) override;
    void SetVerticalSync(bool enabled) override { _surface->SetVerticalSync(enabled); }
    void SetKeepAwake(bool keepAwake) override;

private:
    // Keeps SDL running for as long as the members after it need that.
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<WindowSurface> _surface;
    Renderer _renderer;
    WindowInput _input;
    ShownFrame _shown;
};

} // namespace Platform
