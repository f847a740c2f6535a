/*
 * Raises the signal of a completed duel at chosen stages and checks when the rating pop-up
 * appears, what its buttons report and what they grant. Complete sets the progress and sends the
 * signal without playing a duel. Being asked sets alreadyRated on the user, and from then on that
 * account is not asked again, even after a restart.
 */
#include "duels/DuelsSignals.h"
#include "engine/widgets/Button.h"
#include "items/ItemsTest.h"
#include "player/accounts/UserService.h"
#include "shell/rateus/RateUsService.h"

namespace {

using Duels::DuelMode;
using RateUs::RateUsService;

// A player at home, asked from stage 10 on, for 40 gems.
class RateUsTest : public ItemsTest {
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        Play("include common/seen-features.inc\nrestart\ninclude common/home.inc");
        auto& configuration = Get<RateUsService>().Configuration;
        configuration.enable = true;
        configuration.StageTrigger = 10;
        configuration.GemsReward = 40;
    }

    void Complete(int progress, bool won, DuelMode mode = DuelMode::PVE)
    {
        // The progress is written before the signal, so that whoever handles the signal already
        // finds the new stage.
        Play("set /DuelsNamespace/Progression/Progress " + std::to_string(progress));
        SignalBus::Get<Duels::DuelCompletedSignal>().Invoke({mode, won});
        Play("wait 1");
    }

    static bool AlreadyRated() { return Get<UserService>().User().alreadyRated; }
};

TEST_F(RateUsTest, OnlyAWinFromTheStageOnAsks)
{
    struct Case {
        bool enable;
        int progress;
        bool won;
        bool asks;
    };
    // The row that asks comes last. It marks the account as rated, which would keep the pop-up
    // away from any row after it.
    for (const auto [enable, progress, won, asks] : {Case{true, 30, false, false}, Case{true, 9, true, false},
             Case{false, 30, true, false}, Case{true, 10, true, true}}) {
        Get<RateUsService>().Configuration.enable = enable;
        Complete(progress, won);
        EXPECT_EQ(AlreadyRated(), asks) << progress << (won ? " won" : " lost") << (enable ? "" : " disabled");
        Play(asks ? "expect RateUsPopUp/GemsRewardText/\"40\"" : "absent RateUsPopUp");
    }
}

TEST_F(RateUsTest, AnAccountIsAskedOnceWhateverItAnswers)
{
    // A won PVP duel asks as well, since the stage of 12 is past the trigger of 10.
    Complete(12, true, DuelMode::PVP);
    Play("shot rate-us.png\ntap LaterButton\ngone RateUsPopUp");
    EXPECT_EQ(Reported("rate_us", "source"), std::vector<Json>{"LaterButton"});
    EXPECT_TRUE(AlreadyRated());
    Complete(13, true);
    Play("absent RateUsPopUp\nrestart\ninclude common/home.inc");
    Complete(14, true);
    Play("absent RateUsPopUp");
}

TEST_F(RateUsTest, RatingOpensTheStoreAndGrantsTheGemsOnce)
{
    const double gems = Held(ItemType::Gems);
    Complete(10, true);
    // The second click lands while the pop-up is closing.
    auto& rate = dynamic_cast<Engine::Button&>(*game.GetRuntime().Root().Find("RateButton"));
    rate.Click();
    rate.Click();
    Play("gone RateUsPopUp");
    // Both clicks together add 40 gems and not 80, and the report below holds a single entry.
    EXPECT_EQ(Held(ItemType::Gems), gems + 40);
    EXPECT_EQ(game.platform.device.openedLinks.back(), "https://store.example.com/egg-duels");
    EXPECT_EQ(Reported("rate_us", "source"), std::vector<Json>{"RateButton"});
}

} // namespace
