/*
 * Checks the consent pop-up of a device that has not accepted the terms yet, and the links that
 * SocialService opens. The gate tests drive the toggles and the confirm button and then look at
 * the device's preferences. The link tests call the service directly and read the last link that
 * the fake device was asked to open.
 */
#include "shell/links/SocialService.h"
#include "engine/widgets/Button.h"
#include "support/GameTest.h"

namespace {

using Social::SocialService;

class TermsGateTest : public GameTest {
protected:
    TermsGateTest() : GameTest({.termsAccepted = false}) {}

    Engine::Button& FindButton(std::string_view name) const
    {
        return dynamic_cast<Engine::Button&>(*game.GetRuntime().Root().Find(name));
    }
};

TEST_F(TermsGateTest, ConfirmWaitsForEveryConsentAndIsRememberedOnTheDevice)
{
    game.Start();
    Play("until TermsOfServicePopUp");
    Engine::Button& confirm = FindButton("confirmButton");
    EXPECT_FALSE(confirm.IsInteractable());

    Play("tap termsToggle");
    EXPECT_FALSE(confirm.IsInteractable());
    Play("tap privacyToggle");
    EXPECT_TRUE(confirm.IsInteractable());
    Play("tap termsToggle");
    EXPECT_FALSE(confirm.IsInteractable()) << "switching one off again disables it";

    Play("tap acceptAllButton");
    EXPECT_TRUE(confirm.IsInteractable());
    // Accepting all only switches the toggles on. The key is written by the confirm button, so it
    // must still be absent here.
    EXPECT_FALSE(game.platform.preferences.Has(SocialService::AcceptedTermsKey));
    Play("tap confirmButton\ngone TermsOfServicePopUp");
    // The stored value is 0, so it cannot be read as a true flag for acceptance.
    EXPECT_EQ(game.platform.preferences.GetInt(SocialService::AcceptedTermsKey), 0);

    Play("restart\ninclude common/home.inc\nabsent TermsOfServicePopUp");
}

TEST_F(TermsGateTest, LoadingGoesOnBehindTheGate)
{
    game.Start();
    Play("until TermsOfServicePopUp\nwait 10\nexpect enterWorldButton\nexpect TermsOfServicePopUp");
}

using SocialServiceTest = GameTest;

TEST_F(SocialServiceTest, TheSupportMailCarriesTheEscapedPlayerId)
{
    EnterHome();
    // The id holds a space and an ampersand on purpose. Unescaped, the ampersand would end the
    // subject and begin another field of the mail link; escaped, the id reads a%20b%26c.
    Play("set /ProfileNamespace/UserId \"a b&c\"");
    Get<SocialService>().OpenHelpTicket();
    ASSERT_FALSE(game.platform.device.openedLinks.empty());
    EXPECT_EQ(game.platform.device.openedLinks.back(),
        "mailto:support@egg-duels.example.com?subject=Open%20Ticket%20-%20a%20b%26c"
        "&body=Please%20send%20us%20your%20feedback...");
}

TEST_F(SocialServiceTest, DiscordIsReportedAndRemembered)
{
    EnterHome();
    // The key must be absent first, or its presence afterwards would prove nothing about the call.
    EXPECT_FALSE(game.platform.preferences.Has(SocialService::HasSeenDiscordKey));
    Get<SocialService>().OpenDiscord();
    EXPECT_EQ(game.platform.device.openedLinks.back(), "https://community.example.com/egg-duels");
    EXPECT_TRUE(game.platform.preferences.Has(SocialService::HasSeenDiscordKey));
}

} // namespace
