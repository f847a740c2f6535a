/*
 * Logs in as a guest and through the platform's sign-in, with replies that fail first, and checks
 * which account results. The fixture records each `Authenticate` request and counts log-in
 * signals, so a test can tell a retry from a success. Both counts run on when a test starts the
 * game a second time.
 */
#include "player/PlayerSignals.h"
#include "player/accounts/AuthenticationService.h"
#include "player/accounts/UserService.h"
#include "support/GameTest.h"

namespace {

using Platform::HttpReply;
using Tutorials::TutorialId;

class LogInTest : public GameTest {
protected:
    LogInTest() : GameTest({.tutorials = true})
    {
        game.platform.http.handler = [this](const Platform::HttpRequest& request) {
            if (!request.body.starts_with(R"({"key": "Authenticate")"))
                return game.Serve(request);
            attempts.push_back(Json::Parse(request.body).At("value"));
            // The attempt is already recorded, so with three bad answers attempts 1 to 3 get them
            // and the fourth is served normally.
            return attempts.size() <= badAnswers.size() ? HttpReply::Ok(badAnswers[attempts.size() - 1])
                                                        : game.Serve(request);
        };
    }

    void Start()
    {
        game.Start();
        // Subscribes after each start of the game.
        SignalBus::Get<UserLoggedInSignal>().Subscribe(&listener, [this] { ++logIns; });
    }

    static UserData& User() { return Get<UserService>().User(); }

    Owner listener;
    int logIns = 0;
    std::vector<Json> attempts;
    std::vector<std::string> badAnswers;
};

TEST_F(LogInTest, AGuestFindsTheSameAccountAgain)
{
    Start();
    game.Pass(1);
    ASSERT_EQ(attempts.size(), 1U);
    EXPECT_EQ(attempts[0].At("AuthId"), "android_guest_headless-device");
    EXPECT_EQ(attempts[0].At("Metadata"), "");
    EXPECT_TRUE(User().newUser);
    const std::string id = User().id;

    Get<UserService>().MarkTutorial(TutorialId::Arena);
    // The tutorial mark and the account must outlive this restart: the same id comes back, no
    // longer as a new user.
    game.Quit();
    Start();
    game.Pass(1);
    EXPECT_EQ(User().id, id);
    EXPECT_FALSE(User().newUser);
    EXPECT_TRUE(Get<UserService>().IsTutorialAlreadyShowed(TutorialId::Arena));
    EXPECT_FALSE(Get<UserService>().IsTutorialAlreadyShowed(TutorialId::Clan));
}

TEST_F(LogInTest, AnAnswerThatIsNoAccountIsAFailedPost)
{
    // Not JSON at all, JSON without an id, and an id that is null are each retried like a failed
    // request.
    badAnswers = {"<html>", "{}", R"({"id":null})"};
    Start();
    game.Pass(14);
    EXPECT_EQ(attempts.size(), 3U);
    EXPECT_EQ(logIns, 0);
    // A bad answer must leave no half-filled user behind.
    EXPECT_FALSE(Get<UserService>().userData);

    game.Pass(12);
    EXPECT_EQ(attempts.size(), 4U);
    EXPECT_EQ(logIns, 1);
}

TEST_F(LogInTest, AFailedSignInIsShownAndCanBeTriedAgain)
{
    // With guests turned off, logging in depends on the platform's sign-in, and a cancelled one
    // sends no request at all.
    game.platform.files.Override("settings/AuthenticationConfiguration.json", R"({"AndroidGuestEnable": false})");
    game.platform.signIn.result.outcome = Platform::SignInOutcome::Cancelled;
    Start();
    Play("until \"Signing in was cancelled\"");
    EXPECT_THAT(attempts, testing::IsEmpty());
    EXPECT_FALSE(Get<AuthenticationService>().KorvGamesIdentifier());

    game.platform.signIn.result = {Platform::SignInOutcome::Completed, {.idToken = "top-secret", .userId = "42"}};
    Play("tap signInAgainButton\nwait 1\nabsent signInAgainButton");
    ASSERT_EQ(logIns, 1);
    EXPECT_EQ(attempts.at(0).At("AuthId"), "kg_42");
    // The token travels as JSON inside the `Metadata` string, hence the second parse; it must not
    // turn up in the console.
    EXPECT_EQ(Json::Parse(attempts.at(0).At("Metadata").AsString()).At("IdToken"), "top-secret");
    EXPECT_EQ(Get<AuthenticationService>().KorvGamesIdentifier(), "kg_42");
    EXPECT_FALSE(game.platform.console.Contains("top-secret"));
}

} // namespace
