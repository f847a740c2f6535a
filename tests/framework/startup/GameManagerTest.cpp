/*
 * Checks the loading screen from the first frame to GameStartSignal. The game starts only when the
 * bar is full, which a login speeds up, and the configuration has arrived. Pausing and the
 * download prompt are checked while loading is still under way.
 */
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "framework/StartupTest.h"

namespace {

struct GameManagerTest : StartupTest {
    float Bar() const { return view.loadingProgressSlider->Value(); }
    const std::string& LoadingText() const { return view.loadingProgressText->GetText(); }

    Heard<GameStartSignal> started;
};

TEST_F(GameManagerTest, TheBarFillsThreeTimesAsFastOnceTheUserIsLoggedIn)
{
    // The bar gains 0.1 a second, so 4 seconds give 0.4. After the login it gains 0.3, and the
    // remaining 0.6 takes 2 seconds: not yet at 1.9, done at 2.1.
    Pass(4);
    EXPECT_NEAR(Bar(), 0.4, 0.005);
    SignalBus::Get<UserLoggedInSignal>().Invoke();
    Pass(1.9);
    EXPECT_EQ(started.count, 0);
    Pass(0.2);
    EXPECT_EQ(started.count, 1);
    EXPECT_FALSE(view.loadingProgressText->IsActive());
    EXPECT_NEAR(GameManager::Instance().GameFPS(), 60, 0.1);
}

TEST_F(GameManagerTest, AFullBarWaitsForTheConfigurationWhileTheTextsGoRound)
{
    configuration = Reply::Stall();
    Step();
    SignalBus::Get<UserLoggedInSignal>().Invoke();
    Pass(3);
    EXPECT_EQ(LoadingText(), "Checking for updates...");
    Pass(14);
    EXPECT_EQ(LoadingText(), "Fetching player data...");
    EXPECT_EQ(Bar(), 1);
    EXPECT_EQ(started.count, 0);

    // A stalled request never gets this answer. It reaches the game only through a new request,
    // made once the first has been given up.
    configuration = Reply::Ok("{}");
    Pass(3.2);
    EXPECT_EQ(started.count, 1);
}

TEST_F(GameManagerTest, PausingAndResumingAreSignalledEvenWhileLoading)
{
    const Heard<GoToBackgroundSignal> left;
    const Heard<ReturnFromBackgroundSignal> returned;
    Step();
    runtime.SetPaused(true);
    // No step lies between the change and the check, so the signals must be sent at once.
    EXPECT_EQ(std::pair(left.count, returned.count), std::pair(1, 0));
    runtime.SetPaused(false);
    EXPECT_EQ(std::pair(left.count, returned.count), std::pair(1, 1));
}

TEST_F(GameManagerTest, TheDownloadPromptShowsTheSizeAndGoesWhenAccepted)
{
    const Heard<DownloadDataAcceptedSignal> accepted;
    Step();
    // The payload is the size in MB, shown with two decimals.
    SignalBus::Get<DownloadDataNeededSignal>().Invoke(12.5);
    Pass(1);
    EXPECT_EQ(dynamic_cast<Text&>(*view.Find("totalMBText")).GetText(), "12.50MB");
    Tap(*view.Find("acceptButton"));
    EXPECT_EQ(accepted.count, 1);
    EXPECT_EQ(view.Find("DownloadDataPopUp"), nullptr);
}

} // namespace
