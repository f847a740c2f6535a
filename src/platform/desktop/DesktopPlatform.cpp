/*
 * Builds all the services of a desktop machine as members of one struct and hands them to the game
 * through GetPorts. Construction does the whole start: a member that throws ends it, and those
 * built before it are undone in reverse. The ports refer to these members, so they must not be
 * used once the platform is gone.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "platform/common/AssetFiles.h"
#include "platform/common/ImageIndex.h"
#include "platform/common/PreferenceStore.h"
#include "platform/common/StandIns.h"
#include "platform/common/TerminalConsole.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace Platform {
namespace {

// Runs before the data folder is made or locked, so a game without assets leaves nothing behind
// there.
ImageIndex RequireImages(const std::string& assetsFolder)
{
    ImageIndex images(assetsFolder);
    if (images.IsEmpty())
        throw std::runtime_error("The game's assets are missing from " + assetsFolder + ". ./run build makes them");
    return images;
}

} // namespace

// Whatever can refuse to start comes before the window, so that none flashes up.
struct DesktopPlatform::Machine {
    // Members are built from top to bottom and later ones read earlier ones, so their order
    // matters. `options` has to stay first, and the window has to follow the images, fonts and
    // console that it is given.
    DesktopOptions options;
    TerminalConsole console{options.verbose};
    SystemClock clock;
    ImageIndex images = RequireImages(options.assetsFolder);
    FontSet fonts{options.assetsFolder};
    AssetFiles files{options.assetsFolder};
    DataFolder data{options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder};
    // An id from the options wins, and then no device-id file is read or made. Otherwise the
    // folder is already locked by `data` when the id is created.
    DesktopDevice device{options.deviceId.empty() ? data.DeviceId() : options.deviceId, data.Path(), console};
    PreferenceStore preferences{console, data.Path()};
    CurlHttp http{options.serverUrl};
    Window window{images, fonts, console};
    MixerAudio audio{options.assetsFolder, console};
    DialogKeyboard keyboard;
    RecordingNotifications notifications{clock};
    RecordingPushClient push;
    PresetSignIn signIn;
};

DesktopPlatform::DesktopPlatform(const DesktopOptions& options) : _machine(new Machine{options}) {}

DesktopPlatform::~DesktopPlatform()
{
    // The machine is destroyed only after this body, so the folder is still locked while the
    // preferences are written.
    _machine->preferences.Save();
}

Ports DesktopPlatform::GetPorts()
{
    Machine& own = *_machine;
    // The values are matched by position, so this order must follow that of Ports.
    return {own.audio, own.clock, own.console, own.device, own.window, own.files, own.fonts, own.http, own.images,
        own.keyboard, own.notifications, own.preferences, own.push, own.signIn};
}

void ShowStartFailure(const std::string& text)
{
    fmt::print(stderr, "egg-duels: {}\n", text);
    // Without a desktop there is no box, and the line above has said it all. The window has gone by now, so the box
    // needs the video of its own.
    if ((!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
    // The call returns once the box is closed, so the video has to stay up until then.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Egg Duels can't start", text.c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Platform
