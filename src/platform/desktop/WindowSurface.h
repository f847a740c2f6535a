#pragma once

#include "platform/render/Surface.h"

struct SDL_Window;

namespace Platform {

// The inside of a window, as something to draw on.
class WindowSurface {
public:
    // On the graphics card if there is a driver for it, and on the processor otherwise.
    static std::unique_ptr<WindowSurface> Create(SDL_Window* window);

    virtual ~WindowSurface() = default;

    virtual Surface& GetSurface() = 0;

    // Clears to black and returns the whole area, in real pixels.
    virtual PixelRect BeginFrame() = 0;
    virtual void EndFrame() = 0;
    virtual void SetVerticalSync(bool enabled) = 0;
};

} // namespace Platform
