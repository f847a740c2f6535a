/*
 * Drives the game up to two gates that stop play, an outdated client and a server in maintenance,
 * by scripting what the backend says and tapping through the pop-up that follows. The fixture
 * shortens both polling intervals before a test starts the game, and one BackendLine both sets
 * answers and records requests. Each test compares request counts across a long wait to show that
 * polling ends once the verdict is in.
 */
#include "player/gates/ServerService.h"
#include "player/gates/VersionService.h"
#include "shell/links/SocialService.h"
#include "support/BackendLine.h"
#include "support/GameTest.h"
#include "ui/popups/PopUpService.h"
#include "ui/popups/view/EndEventPopUp.h"

namespace {

class GatesTest : public GameTest {
protected:
    GatesTest()
    {
        // Both intervals are 5, and the scripts are timed against that: a wait of 6 leaves room
        // for one more check, a wait of 11 for two.
        game.platform.files.Override("settings/VersionConfiguration.json", R"({"VersionListenerInterval": 5})");
        game.platform.files.Override("settings/ServerConfiguration.json", R"({"ServerStatusListenerInterval": 5})");
    }

    BackendLine line{game};
};

TEST_F(GatesTest, AVersionThatIsNoLongerValidPutsUpTheNoticeAndEndsTheChecks)
{
    game.platform.device.version = "1.0.7";
    game.Start();
    Play("include common/worlds.inc\n expect \"KorvGames | v1.0.7\"\n absent NewVersionAvailablePopUp");
    EXPECT_EQ(line.Sent("VersionValidation").at(0).At("Version"), Json("v1.0.7"));

    Get<PopUpService>().Open<EndEventPopUp>();
    Play("wait 0.3\n shot end-event.png");
    line.Answer("VersionValidation", "True");
    Play("until NewVersionAvailablePopUp 6\n absent EndEventPopUp\n wait 0.3\n tap upgradeButton\n back");
    // Counted after the verdict; if the checks went on, the wait of 11 would raise the number.
    const std::size_t checks = line.Sent("VersionValidation").size();
    Play("wait 11\n expect NewVersionAvailablePopUp");

    EXPECT_EQ(line.Sent("VersionValidation").size(), checks);
    EXPECT_THAT(game.platform.device.openedLinks,
        testing::ElementsAre(Get<Social::SocialService>().Configuration.googlePlayURL));
}

TEST_F(GatesTest, TheStatusListenerWaitsForAPlayerAndEndsOnMaintenance)
{
    game.Start();
    Play("include common/worlds.inc");
    // Started twice on purpose: a second loop running beside the first would show up as two
    // requests where one is expected below.
    Get<ServerService>().StartListener();
    Get<ServerService>().StartListener();
    game.Pass(6);
    EXPECT_THAT(line.Sent("GetServerStatus"), testing::IsEmpty());

    line.Answer("GetServerStatus", "Maintenance");
    Play("include common/enter.inc\n wait 4\n absent UnderMaintenancePopUp");
    EXPECT_EQ(line.Sent("GetServerStatus").size(), 1u);

    // The answer is matched by case. "Maintenance" above left the game running and the polling
    // alive, while this spelling opens the pop-up.
    line.Answer("GetServerStatus", "maintenance");
    Play("until UnderMaintenancePopUp 6\n wait 11\n shot maintenance.png\n tap UnderMaintenancePopUp/confirmButton");
    EXPECT_EQ(line.Sent("GetServerStatus").size(), 2u);
    EXPECT_THAT(game.platform.device.openedLinks,
        testing::ElementsAre(Get<Social::SocialService>().Configuration.discordURL));
}

} // namespace
