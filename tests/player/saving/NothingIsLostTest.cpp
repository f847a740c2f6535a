/*
 * Ends the game in different ways, by quitting, crashing or losing the line, and checks that the
 * next start still finds the player's latest saved state. A save lives in two places, the backend
 * and an encrypted copy in the preferences, and the tests disable one or the other to see that the
 * remaining one is enough. CutSaveTest repeats this for a cut at each frame of two saves.
 */
#include "SavingTest.h"

namespace {

using NothingIsLostTest = SavingTest;

TEST_F(NothingIsLostTest, QuittingSavesWhatNobodyAskedToSave)
{
    onSave = [this](const auto& request) { return game.Serve(request).After(0.5); };
    Earn(1);
    // These changes come with no request to save, while the first save is still waiting for its
    // answer; quitting has to see to both.
    Play("set /CoreCurrencyNamespace/Gems 2\nset /ProfileNamespace/AvatarId Avatar2");
    game.Quit();
    EXPECT_THAT(postedGems, testing::ElementsAre(1, 2));

    // From the backend alone, as on another device.
    game.platform.preferences.Delete(OfflineBufferConfiguration().BufferKey);
    StartAndEnter();
    EXPECT_EQ(Currency().Gems(), 2);
}

TEST_F(NothingIsLostTest, PlayingOfflineAndQuitting)
{
    Play("offline");
    Earn(1);
    game.Pass(3);
    Earn(2);
    Currency().SetGems(3);
    game.Quit();
    // A crash discards preferences not yet written, so the 3 gems survive here if quitting really
    // wrote the copy out.
    Crash();

    Play("online");
    StartAndEnter();
    EXPECT_EQ(Currency().Gems(), 3);
}

TEST_F(NothingIsLostTest, CrashingWhileAnOlderSaveKeepsFailing)
{
    onSave = [](const auto&) { return Reply::Fail(); };
    Earn(1);
    game.Pass(3);
    Earn(2);
    game.Pass(40);
    Crash();

    onSave = nullptr;
    StartAndEnter();
    EXPECT_EQ(Currency().Gems(), 2);
}

TEST_F(NothingIsLostTest, TheCopyOutlastsAnotherCrashAndAWholeRoundOfFailedAttempts)
{
    onSave = [](const auto&) { return Reply::Fail(); };
    Earn(1);
    Crash();
    game.Start();
    game.Pass(5);
    Crash();

    // The first posts, as many as one round of retries, fail and the next is served, so the copy
    // must outlive the round that gave up.
    onSave = [this, failures = 0](const auto& request) mutable {
        return ++failures <= KGHttpService::Retries ? Reply::Fail() : game.Serve(request);
    };
    game.Start();
    Play("wait 30\ninclude common/home.inc");
    EXPECT_EQ(Currency().Gems(), 1);
}

TEST_F(NothingIsLostTest, ADamagedCopyIsDroppedUnposted)
{
    const std::string key = Get<OfflineBufferService>().Configuration.BufferKey;
    // The first text is no encrypted copy at all, the second is a proper one made with a different
    // key.
    for (const std::string& damaged : {std::string("no copy!"), OfflineBufferService::Encrypt("{}", "another key")}) {
        Crash();
        game.platform.preferences.SetString(key, damaged);
        postedGems.clear();
        game.Start();
        Play("include common/worlds.inc");
        EXPECT_THAT(postedGems, testing::IsEmpty());
        EXPECT_FALSE(game.platform.preferences.Has(key));
    }
}

// Process kills the game with the line intact. Network makes the backend unreachable, Requests
// fails saves before the backend has them, and Answers lets it store them but holds back the
// reply.
enum class Cut { Process, Network, Requests, Answers };

class CutSaveTest : public SavingTest, public testing::WithParamInterface<Cut> {
protected:
    static constexpr int AnswerFrames = 2;

    void CutTheLine()
    {
        if (GetParam() == Cut::Network)
            game.platform.http.SetReachable(false);
        else if (GetParam() == Cut::Requests)
            onSave = [](const auto&) { return Reply::Fail(); };
        else
            onSave = [this](const auto& request) { return game.Serve(request), Reply::Stall(); };
    }

    void MendTheLine()
    {
        game.platform.http.SetReachable(true);
        // An answer takes 2 frames at 60 a second, which gives the loop frames that fall between
        // request and answer.
        onSave = [this](const auto& request) { return game.Serve(request).After(AnswerFrames / 60.0); };
    }
};

// A save and the one that follows it are cut short after 0, 1, 2... frames, until both have gone through uncut.
TEST_P(CutSaveTest, ARestartFindsTheLastSnapshotWhereverTheCutFalls)
{
    MendTheLine();
    int accepted = 0;
    for (int frames = 0; accepted < 2; ++frames) {
        // Stops the loop should the two saves never both be confirmed before the cut.
        ASSERT_LT(frames, 20);
        Owner round;
        std::string lastSnapshot;
        accepted = 0;
        SignalBus::Get<DataSaveRequestSentSignal>().Subscribe(&round,
            [&] { lastSnapshot = Players().Player->ToString(); });
        SignalBus::Get<DataSavedSuccessfullySignal>().Subscribe(&round, [&] { ++accepted; });

        // Round 3 earns 301 and 302, so no state can be mistaken for one left by an earlier round.
        Earn(100 * frames + 1);
        Earn(100 * frames + 2);
        game.Step(frames);
        if (GetParam() != Cut::Process) {
            CutTheLine();
            game.Step(2 * AnswerFrames);
        }
        Crash();

        MendTheLine();
        // Cleared so that an earlier load can't pass for this one. What is compared is the
        // backend's own answer, so a snapshot held only in the copy must have been posted before
        // the load.
        lastLoaded.clear();
        StartAndEnter();
        EXPECT_EQ(lastLoaded, lastSnapshot) << "cut after " << frames << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(, CutSaveTest, testing::Values(Cut::Process, Cut::Network, Cut::Requests, Cut::Answers));

} // namespace
