#include "platform/headless/HeadlessDisplay.h"

#include "platform/render/Bitmap.h"

#include <stdexcept>

namespace Platform {

std::optional<InputEvent> HeadlessDisplay::PollEvent()
{
    if (_events.empty())
        return std::nullopt;
    InputEvent event = std::move(_events.front());
    _events.pop_front();
    return event;
}

Bitmap HeadlessDisplay::Screenshot(const DrawList&, float) const
{
    throw std::runtime_error("Screenshots cannot be drawn yet");
}

void HeadlessDisplay::SaveScreenshot(const DrawList& frame, const std::string& path, float scale) const
{
    Screenshot(frame, scale).SavePng(path);
}

} // namespace Platform
