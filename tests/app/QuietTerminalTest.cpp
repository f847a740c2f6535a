#include "support/GameTest.h"

namespace {

// What a player who started the game without --verbose would see on the terminal.
std::vector<std::string> ShownQuietly(const Platform::RecordingConsole& console)
{
    std::vector<std::string> shown;
    for (const auto& line : console.lines)
        if (line.level >= Platform::Console::QuietFrom)
            shown.push_back(line.text);
    return shown;
}

using QuietTerminalTest = GameTest;

TEST_F(QuietTerminalTest, AGameThatGoesWellSaysNothingOnTheTerminal)
{
    EnterHome();
    // Past two checks of the server's status, a minute apart, and a change of screen.
    Play("wait 130\ntap featureIconsMenuButton\nwait 2");
    EXPECT_THAT(ShownQuietly(game.platform.console), testing::IsEmpty());
    EXPECT_FALSE(game.platform.console.lines.empty()) << "with --verbose it still tells all";
}

} // namespace
