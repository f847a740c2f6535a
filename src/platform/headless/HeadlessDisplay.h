#pragma once

#include "platform/Display.h"

#include <deque>

namespace Platform {

class FontSet;
class ImageIndex;
class Console;
struct Bitmap;

// A screen that nobody watches. Its input is what was pushed, and it draws only to take a screenshot.
class HeadlessDisplay final : public Display {
public:
    HeadlessDisplay(const ImageIndex& images, const FontSet& fonts, Console& console)
        : _images(images), _fonts(fonts), _console(console)
    {
    }

    std::optional<InputEvent> PollEvent() override;
    bool IsVisible() const override { return false; }
    void Present(const DrawList&) override {}
    Base::Rect SafeArea() const override { return safeArea; }
    void SetTextInput(bool enabled) override { textInput = enabled; }
    void SetVerticalSync(bool enabled) override { verticalSync = enabled; }
    void SetKeepAwake(bool enabled) override { keepAwake = enabled; }

    void Push(InputEvent event) { _events.push_back(std::move(event)); }

    // The frame as a window would show it, at `scale` pixels to the canvas unit. The same frame gives the same bytes.
    Bitmap Screenshot(const DrawList& frame, float scale) const;

    // As a PNG file. Throws std::runtime_error when it cannot be written.
    void SaveScreenshot(const DrawList& frame, const std::string& path, float scale = 0.5f) const;

    Base::Rect safeArea{0, 0, CanvasSize.x, CanvasSize.y};
    bool textInput = false;
    bool verticalSync = false;
    bool keepAwake = false;

private:
    const ImageIndex& _images;
    const FontSet& _fonts;
    Console& _console;
    std::deque<InputEvent> _events;
};

} // namespace Platform
