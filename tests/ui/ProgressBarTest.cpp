/*
 * Sets up a bar with milestones and checks its drawing, the paying out of rewards and the two ways
 * of forgetting progress. The points and the collected milestones live in the service under the
 * bar's id, and the bar is a view of them that is refreshed after a change. Milestones are stored
 * by an index from 0, while scripts and the titles of the chests count from 1. Saves are recorded
 * by their reason.
 */
#include "player/PlayerSignals.h"
#include "player/record/CoreCurrencyNamespace.h"
#include "player/record/CurrentPartition.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "ui/progressbars/ProgressBarService.h"
#include "ui/progressbars/ProgressBarSignals.h"
#include "ui/progressbars/view/KGProgressBar.h"

namespace {

using testing::ElementsAre;

// Six of ten points, with milestones at 3, 5 and 10, of which the first has been collected.
struct ProgressBarTest : GameTest {
    void SetUp() override
    {
        EnterHome();
        KGProgressBarData data{10, GameSprite::Exp};
        for (const int points : {3, 5, 10})
            data.MilestonesData.push_back(
                {static_cast<int>(data.MilestonesData.size()), points, GameSprite::SmallClosedChest,
                    GameSprite::SmallOpenChest, Items::ItemState::CreateItem(Items::ItemType::Gold, 500)});
        data.AttachId("Achievements");

        // The points arrive in two parts, 2 and 4, and are added up to 6 before the bar exists.
        Service().ClaimPoints("Achievements", 2);
        Service().ClaimPoints("Achievements", 4);
        Service().Data().CollectedMilestones["Achievements"] = {0};
        bar = game.GetRuntime().Root().Add(Make<KGProgressBar>().Named("bar"));
        Service().InitializeBar(*bar, data);
        // Subscribed last, so that the list holds the saves a case causes and none from this
        // setup.
        SignalBus::Get<ReplicateStateToBackendSignal>().Subscribe(bar.Get(),
            [this](const std::string& reason) { saves.push_back(reason); });
    }

    static ProgressBarService& Service() { return Get<ProgressBarService>(); }
    static double Gold() { return CurrentPartition<CoreCurrencyNamespace>().Gold(); }

    Ref<KGProgressBar> bar;
    std::vector<std::string> saves;
};

TEST_F(ProgressBarTest, MilestonesSitAtTheirShareOfTheBar)
{
    Play("expect bar/\"6/10\"");
    const Rect slider = bar->Find("slider")->ScreenRect();
    const auto milestones = Playtest::FindVisible("bar/KGMilestoneView");
    ASSERT_EQ(milestones.size(), 3u);
    // The second milestone needs 5 of 10 and so sits at the middle of the slider; the third needs
    // 10 and sits at its right end, drawn larger than the others.
    EXPECT_NEAR(milestones[1].rect.Center().x, slider.Center().x, 0.5);
    EXPECT_NEAR(milestones[2].rect.Center().x, slider.Right(), 0.5);
    EXPECT_GT(milestones[2].rect.width, milestones[1].rect.width);
}

TEST_F(ProgressBarTest, AReachedMilestonePaysOnceAndAnyOtherShowsItsContents)
{
    const double before = Gold();
    // The second milestone is reached, as 6 is at least 5, and has not been collected. It pays 500
    // and, with it taken, no dot remains.
    Play("tap bar/collectButton#2\nexpect \"x500\"\nabsent bar/redDot");
    EXPECT_THAT(saves, testing::Contains("milestone_collected"));

    // The second has just been collected, the first was collected in the setup, and the third
    // needs 10 points. Tapping any of them therefore opens the contents and pays nothing, which
    // the gold below confirms.
    for (const int chest : {2, 1, 3}) {
        Play(fmt::format("tap bar/collectButton#{0}\nwait 0.4\nexpect \"Milestone Chest {0}\"\nback\nwait 0.4", chest));
        bar->Refresh();
    }
    EXPECT_EQ(Gold(), before + 500);
    EXPECT_THAT(Service().Data().CollectedMilestones.At("Achievements"), ElementsAre(0, 1));
}

TEST_F(ProgressBarTest, ClearingForgetsTheMilestonesAndResettingThePointsToo)
{
    SignalBus::Get<ClearProgressBarCacheSignal>().Invoke("Achievements");
    bar->Refresh();
    // The 6 points are kept, so the milestones at 3 and 5 both count as reached and uncollected
    // again, hence the second dot.
    Play("expect bar/\"6/10\"\nabsent bar/collectedMark\nexpect bar/redDot#2");
    EXPECT_THAT(saves, ElementsAre("clear_progress_bar_cache"));

    // Collects one milestone anew, so that the reset has a mark to remove as well as the points.
    Play("tap bar/collectButton#1");
    Service().ResetEvent(ProgressBarEventType::Achievements);
    bar->Refresh();
    Play("expect bar/\"0/10\"\nabsent bar/collectedMark\nabsent bar/redDot");
}

} // namespace
