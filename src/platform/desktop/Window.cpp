#include "platform/desktop/Window.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace Platform {
namespace {

constexpr float ShareOfScreen = 0.88f; // Leaves room for a title bar and a task bar.
constexpr int SmallestWidth = 216;
constexpr int SmallestHeight = 384;

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0] != '\0';
}

// Left to itself, SDL would settle for a driver that shows nothing.
void ChooseVideoDrivers()
{
    if (IsSet("SDL_VIDEODRIVER"))
        return;
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))
        throw std::runtime_error("There is no display to open the window on: DISPLAY and WAYLAND_DISPLAY are not set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

SDL_Window* OpenWindow()
{
    SDL_Rect screen{0, 0, 1366, 768};
    SDL_GetDisplayUsableBounds(0, &screen);
    const PixelRect size = Letterbox(screen.w, int(float(screen.h) * ShareOfScreen));
    SDL_Window* window = SDL_CreateWindow("Egg Duels", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
        size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window)
        throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
    return window;
}

} // namespace

Window::VideoSystem::VideoSystem()
{
    ChooseVideoDrivers();
    SDL_SetHint(SDL_HINT_APP_NAME, "Egg Duels");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1"); // The first finger acts as the mouse.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // SDL turns SIGINT and SIGTERM into a quit event, but not a SIGINT that is ignored, as in a script's background
    // job.
    std::signal(SIGINT, SIG_DFL);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("There is no display to open the window on: ") + SDL_GetError());
}

Window::VideoSystem::~VideoSystem()
{
    SDL_Quit();
}

Window::Window(const ImageIndex& images, const FontSet& fonts, Console& console)
    : _window(OpenWindow(), SDL_DestroyWindow),
      _surface(WindowSurface::Create(_window.get())),
      _renderer(_surface->GetSurface(), images, fonts, console),
      _input(_window.get())
{
    // Choosing a renderer may replace the system's window, so it is shown only now.
    SDL_SetWindowMinimumSize(_window.get(), SmallestWidth, SmallestHeight);
    SDL_ShowWindow(_window.get());
    SDL_StopTextInput();
}

void Window::Present(const DrawList& frame)
{
    if (!IsVisible())
        return;
    if (_input.TakeWindowChange())
        _shown.Forget();
    if (!_shown.Replace(frame))
        return;
    const PixelRect area = _surface->BeginFrame();
    _renderer.Draw(frame, Letterbox(area.width, area.height));
    _surface->EndFrame();
}

void Window::SetTextInput(bool enabled)
{
    enabled ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::SetKeepAwake(bool keepAwake)
{
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace Platform
