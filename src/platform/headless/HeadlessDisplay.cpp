/*
 * Hands out queued input oldest first, and draws a frame in memory only when a screenshot is asked
 * for. Each screenshot makes its own surface and renderer, so no pixels carry over.
 */
#include "platform/headless/HeadlessDisplay.h"

#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"
#include "platform/render/SoftwareSurface.h"

#include <algorithm>
#include <cmath>

namespace Platform {

std::optional<InputEvent> HeadlessDisplay::PollEvent()
{
    if (_events.empty())
        return std::nullopt;
    InputEvent event = std::move(_events.front());
    _events.pop_front();
    return event;
}

Bitmap HeadlessDisplay::Screenshot(const DrawList& frame, float scale) const
{
    // Rounds to the nearest pixel but never below 1: at scale 0.5 a length of 101 becomes 51.
    const auto inPixels = [&](float length) { return std::max(int(std::lround(length * scale)), 1); };
    const PixelRect viewport{0, 0, inPixels(CanvasSize.x), inPixels(CanvasSize.y)};
    SoftwareSurface surface;
    surface.Clear(viewport.width, viewport.height);
    Renderer(surface, _images, _fonts, _console).Draw(frame, viewport);
    return surface.Pixels();
}

void HeadlessDisplay::SaveScreenshot(const DrawList& frame, const std::string& path, float scale) const
{
    Screenshot(frame, scale).SavePng(path);
}

} // namespace Platform
