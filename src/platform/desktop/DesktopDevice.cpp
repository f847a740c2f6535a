/*
 * Answers questions about the computer and passes clipboard text and links on to it. The clipboard
 * goes through SDL, while links are checked and then given to xdg-open as a separate process.
 * Failures to copy or open end as warnings on the console and never reach the caller.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/common/Installation.h"
#include "platform/common/Links.h"

#include <SDL.h>
#include <fmt/core.h>

#include <array>
#include <cstring>
#include <memory>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform {
namespace {

// Starts a program with one argument, which no shell ever sees, and does not wait for it. Returns an errno value.
int Launch(std::string program, std::string argument)
{
    // A browser outlives the game, and must not keep the game's sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Closing starts at descriptor 3, so the child keeps the three standard streams.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    // The spawn call wants writable strings and a null at the end of the list, which is why both
    // strings are taken by value.
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A child that has ended stays a zombie until it is waited for. The waiting thread holds only
    // a copy of the process id, since Launch may return long before the child ends.
    if (error == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return error;
}

} // namespace

DesktopDevice::DesktopDevice(std::string identifier, std::string dataFolder, Console& console)
    : _identifier(std::move(identifier)), _dataFolder(std::move(dataFolder)), _console(console)
{
}

std::string DesktopDevice::ApplicationVersion() const
{
    return GameVersion();
}

std::string DesktopDevice::Clipboard()
{
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(std::string_view text)
{
    // A string_view need not end in a null character, which SDL relies on, hence the copy.
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        _console.Write(Console::Level::Warning, fmt::format("Cannot copy to the clipboard: {}", SDL_GetError()));
}

void DesktopDevice::OpenUrl(std::string_view url)
{
    if (!IsSafeToOpen(url))
        _console.Write(Console::Level::Warning, fmt::format("Refused to open \"{}\": not a web or mail link", url));
    else if (const int error = Launch("xdg-open", std::string(url)))
        _console.Write(Console::Level::Warning,
            fmt::format("Cannot open {} (xdg-open: {})", url, std::strerror(error)));
}

} // namespace Platform
