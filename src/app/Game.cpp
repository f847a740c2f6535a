/*
 * Builds the node tree of the whole game in the current runtime and lets each wiring function fill
 * it. It also checks, before a backend is opened, whether an earlier run's database has gone.
 */
#include "app/Game.h"

#include "app/Scene.h"
#include "engine/Runtime.h"
#include "platform/Display.h"
#include "platform/common/FileSystem.h"

#include <filesystem>

namespace App {
namespace {

// Draw orders below these are free for lifting a node over its neighbours or over the tutorial's dimmer.
constexpr int CoverOrder = 100;
constexpr int NoticesOrder = 200;

Insets UnsafeEdges()
{
    const Rect safe = Ports().display.SafeArea();
    return {safe.x, safe.y, Platform::CanvasSize.x - safe.Right(), Platform::CanvasSize.y - safe.Bottom()};
}

} // namespace

std::string CheckOwnDatabase(const std::string& dataFolder)
{
    const std::string path = dataFolder + "/backend.sqlite";
    if (dataFolder.empty() || !Platform::FileExists(dataFolder + "/preferences"))
        return {};
    std::error_code error;
    // A missing file sets the error, so it is reported without a rename. An empty one is moved
    // aside first, and its path is returned even if the move fails.
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > 0)
        return {};
    if (!error)
        std::filesystem::rename(path, path + ".empty", error);
    return path;
}

void StartGame(const GameOptions& options)
{
    // Hidden until everything is wired, so that nothing wakes while parts it needs are still
    // absent.
    Node& game = Runtime::Current().Root().Add(Make().Named("Game").Fill().Padding(UnsafeEdges()).Hidden());
    const auto layer = [&game](const char* name, int drawOrder = 0) -> Node& {
        Node& node = game.Add(Make().Named(name).Fill());
        node.SetDrawOrder(drawOrder);
        return node;
    };
    // Braces evaluate from left to right, so the layers are added in the order written, back to
    // front.
    Scene scene{options, layer("Services"), layer("Screens"), layer("PopUps"), layer("Guide"),
        layer("Cover", CoverOrder), layer("Notices", NoticesOrder)};

    WireFramework(scene);
    WireInterface(scene);
    WireHome(scene);
    WireSettings(scene);
    WirePlayer(scene);
    WireItems(scene);
    WireEggs(scene);
    WireDuels(scene);
    WireProgression(scene);
    WireEvents(scene);
    WireSocial(scene);
    WireShell(scene);

    game.SetActive(true);
}

} // namespace App
