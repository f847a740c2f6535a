#include "platform/DrawList.h"
#include "platform/common/ImageIndex.h"
#include "platform/common/Installation.h"
#include "platform/common/TerminalConsole.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/Window.h"
#include "platform/render/FontSet.h"

#include <fmt/core.h>

#include <string>

// The floor beneath the desktop game's memory: the game's window and renderer, with its fonts, drawing nothing at 60
// frames a second for as many seconds as the argument says.
int main(int argc, char** argv)
try {
    const double seconds = argc > 1 ? std::stod(argv[1]) : 3;
    const std::string assets = Platform::DefaultAssetsFolder();
    const Platform::ImageIndex images(assets);
    const Platform::FontSet fonts(assets);
    Platform::TerminalConsole console(false);
    Platform::Window window(images, fonts, console);
    Platform::SystemClock clock;

    const Platform::DrawList nothing{Platform::CanvasSize};
    const std::int64_t end = clock.MonotonicMicroseconds() + std::int64_t(seconds * 1e6);
    for (std::int64_t due = clock.MonotonicMicroseconds(); due < end; due += 16'667) {
        while (window.PollEvent()) {
        }
        window.Present(nothing);
        clock.SleepUntil(due);
    }
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "empty-window: {}\n", failure.what());
    return 1;
}
