/*
 * Checks the desktop side of the platform: the reasons it gives for not starting, the device id
 * kept in the data folder, the opening of links, and the events made from window input and
 * signals. The first tests arrange environment variables and temporary folders, and undo both when
 * their scope ends. The window tests run a whole platform on SDL's dummy drivers, push events or
 * change the window, and then drain the display's queue to see what came out.
 */
#include "platform/Display.h"
#include "platform/ScopedVariable.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/SystemClock.h"
#include "platform/headless/Recorders.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include <sys/stat.h>

namespace Platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Kind = InputEvent::Kind;

// Wraps the construction in a callable, because the matcher has to make the call itself to catch
// what it throws.
auto Starting(DesktopOptions options)
{
    return [options] { DesktopPlatform platform(options); };
}

TEST(DesktopTest, SaysWhyItCannotStart)
{
    const TemporaryFolder folder;
    // No display can be found in any of the cases below. The first three must still give their own
    // message, so those checks come before the window is opened.
    const ScopedVariable x11("DISPLAY", {}), wayland("WAYLAND_DISPLAY", {}), driver("SDL_VIDEODRIVER", {});
    const auto says = [](const char* text) { return ThrowsMessage<std::runtime_error>(HasSubstr(text)); };

    EXPECT_THAT(Starting({.dataFolder = folder.Path(), .assetsFolder = folder.Path()}), says("assets are missing"));
    // /dev/null is not a folder, so nothing can be created beneath it, whatever rights the user
    // has.
    EXPECT_THAT(Starting({.dataFolder = "/dev/null/data"}), says("Cannot write to the data folder"));
    {
        // The object holds the folder for as long as it lives. Once the block ends, the same
        // folder gets past this check and fails on the display instead.
        const DataFolder otherGame(folder.Path());
        EXPECT_THAT(Starting({.dataFolder = folder.Path()}), says("already running"));
    }
    EXPECT_THAT(Starting({.dataFolder = folder.Path()}), says("no display"));
}

TEST(DesktopTest, TheDeviceIdBelongsToItsFolderAndIsNeverReplaced)
{
    const TemporaryFolder home;
    const ScopedVariable data("XDG_DATA_HOME", home.Path());
    // The temporary is gone at the end of the statement, which gives up the folder so that the
    // next line can open it again.
    const std::string id = DataFolder(DefaultDataFolder()).DeviceId();

    EXPECT_EQ(DataFolder(home.Path() + "/egg-duels").DeviceId(), id);
    EXPECT_NE(DataFolder(home.Path() + "/other").DeviceId(), id);
    // The file now has content that is not a usable id. Reading it must throw rather than put a
    // new id in its place.
    std::ofstream(home.Path() + "/egg-duels/device-id") << std::string(32, '\0');
    EXPECT_THROW(DataFolder(DefaultDataFolder()).DeviceId(), std::runtime_error);
}

TEST(DesktopTest, OnlyWebAndMailLinksAreOpenedAndNoShellReadsThem)
{
    const TemporaryFolder folder;
    const std::string opener = folder.Path() + "/xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.log\"\n";
    chmod(opener.c_str(), 0700);
    const ScopedVariable path("PATH", folder.Path());
    RecordingConsole console;
    DesktopDevice device("id", folder.Path(), console);

    // Besides other schemes and a plain path, the list has an option-like word, a leading space, a
    // line break and an empty link.
    const auto refused = {"file:///etc/passwd", "/bin/sh", "--help", "javascript:go()", " https://a", "https://a\nb",
        ""};
    for (const char* link : refused)
        device.OpenUrl(link);
    // The scheme is in capitals and must still be accepted. The rest is full of characters a shell
    // would expand, split or quote.
    const std::string link = "MAILTO:eggs@example.com?subject=$(id) `id`;*&body='\"";
    device.OpenUrl(link);

    SystemClock clock;
    // The opener is a separate process, so its log appears some time later. The loop waits up to
    // 3000 * 10 ms, or 30 seconds.
    for (int tries = 0; tries < 3000 && ReadFile(opener + ".log").value_or("").empty(); ++tries)
        clock.SleepUntil(clock.MonotonicMicroseconds() + 10'000);
    // One line identical to the link shows that it arrived as a single argument with nothing
    // expanded. The refused links left no line here but one each on the console.
    EXPECT_EQ(ReadFile(opener + ".log"), link + "\n");
    EXPECT_EQ(console.lines.size(), refused.size());
}

class WindowTest : public testing::Test {
protected:
    std::vector<InputEvent> TakeEvents()
    {
        std::vector<InputEvent> events;
        while (const auto event = display.PollEvent())
            events.push_back(*event);
        return events;
    }

    static auto Is(Kind kind) { return testing::Field(&InputEvent::kind, kind); }

    // Window ids count up from 1 for as long as the process lives.
    static SDL_Window* TheWindow()
    {
        // SDL is asked for each id in turn because earlier tests in the same process may have used
        // up the low ones.
        SDL_Window* window = nullptr;
        for (Uint32 id = 1; !window && id < 1000; ++id)
            window = SDL_GetWindowFromID(id);
        return window;
    }

    static void Click(int x, int y)
    {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
            SDL_PushEvent(&event);
        }
    }

    // The order of these members matters: the drivers must be chosen and the folder made before
    // the platform starts, and they must outlast it when the members are destroyed in reverse.
    ScopedVariable video{"SDL_VIDEODRIVER", "dummy"};
    ScopedVariable audio{"SDL_AUDIODRIVER", "dummy"};
    TemporaryFolder folder;
    DesktopPlatform platform{{.dataFolder = folder.Path()}};
    Display& display = platform.GetPorts().display;
};

TEST_F(WindowTest, ClicksLandOnTheCanvasAndNotOnItsBars)
{
    SDL_SetWindowSize(TheWindow(), 470, 480); // The canvas is a quarter of its size, with bars of 100.

    // The first click falls on the left bar and must produce no event at all. The second is 27
    // pixels into the canvas, so it maps to 27 * 4 = 108 across and 360 * 4 = 1440 down. The
    // tolerance of 4 is one window pixel.
    Click(50, 240);
    Click(100 + 27, 360);

    const std::vector<InputEvent> events = TakeEvents();
    ASSERT_THAT(events, testing::ElementsAre(Is(Kind::PointerDown), Is(Kind::PointerUp)));
    EXPECT_NEAR(events[0].position.x, 108, 4);
    EXPECT_NEAR(events[0].position.y, 1440, 4);
}

TEST_F(WindowTest, HidingPausesAndASignalPausesBeforeItQuits)
{
    SDL_HideWindow(TheWindow());
    EXPECT_THAT(TakeEvents(), testing::ElementsAre(Is(Kind::Pause)));
    EXPECT_FALSE(display.IsVisible());
    SDL_ShowWindow(TheWindow());
    EXPECT_THAT(TakeEvents(), testing::ElementsAre(Is(Kind::Resume)));

    // The platform must have handlers in place, as the default action of either signal would end
    // the process. Two signals together still give one Pause followed by one Quit.
    std::raise(SIGTERM);
    std::vector<InputEvent> events = TakeEvents();
    std::raise(SIGINT);
    std::ranges::copy(TakeEvents(), std::back_inserter(events));
    EXPECT_THAT(events, testing::ElementsAre(Is(Kind::Pause), Is(Kind::Quit)));
}

} // namespace
} // namespace Platform
