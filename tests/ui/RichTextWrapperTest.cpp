/*
 * Checks texts that follow a broadcast value and count towards it when it changes. SetGold sends a
 * value; TakeOff and Land stand for a reward in flight, during which the new value is held back
 * from the text. A key pairs the two calls, and TakeOff has to come before the value that the
 * reward brings. The tests let time pass in between and read the text as the player would see it.
 */
#include "ui/counters/RichTextWrapper.h"
#include "player/record/CoreCurrencySignals.h"
#include "player/record/ProfileSignals.h"
#include "support/RuntimeTest.h"
#include "ui/kit/Kit.h"

namespace {

using Items::ItemType;

struct RichTextWrapperTest : RuntimeTest {
    Text& Following(TextID id, int digits = -1)
    {
        // "authored" stays in the text until a value arrives, which shows whether one was ever
        // written.
        return root.Add(kit::Number("authored").WithComponent<RichTextWrapper>(id, digits));
    }

    Text& GoldTextAt(double gold)
    {
        // The value is sent before the text exists, so a new text has to pick up the latest value
        // by itself.
        SetGold(gold);
        return Following(TextID::PlayerGold);
    }

    static void SetGold(double gold) { SignalBus::Get<GoldBroadcastSignal>().Invoke(gold); }
    static void TakeOff(int key) { RichTextWrapper::AddSilentSource(ItemType::Gold, key); }
    static void Land(int key, float seconds = 0, Node* icon = nullptr)
    {
        RichTextWrapper::RemoveSilentSource(ItemType::Gold, key, seconds, icon);
    }
};

TEST_F(RichTextWrapperTest, TheFirstValueIsWrittenAtOnce)
{
    // 1'234'567 is rounded to three decimals by default and to one where a digit count of 1 is
    // given.
    EXPECT_EQ(GoldTextAt(1'234'567).GetText(), "1.235B");
    EXPECT_EQ(Following(TextID::PlayerGold, 1).GetText(), "1.2B");
    EXPECT_EQ(Following(TextID::PlayerArenaVictories).GetText(), "authored");
}

TEST_F(RichTextWrapperTest, NamesAndIdsMadeOfDigitsAreNotAmounts)
{
    const Text& name = Following(TextID::PlayerName);
    const Text& id = Following(TextID::PlayerUserID);
    // Treated as amounts, the name would be shortened and the id would lose its leading zeros.
    SignalBus::Get<PlayerNameBroadcastSignal>().Invoke("12345678");
    SignalBus::Get<PlayerUserIDBroadcastSignal>().Invoke("007000");
    EXPECT_EQ(name.GetText(), "12345678");
    EXPECT_EQ(id.GetText(), "007000");
}

TEST_F(RichTextWrapperTest, LargerChangesCountForLonger)
{
    const Text& text = GoldTextAt(100);
    // Steps until the text shows the target and returns the time taken. The limit of five seconds
    // ends the loop if the text never gets there, and the extra second lets everything settle
    // before the next measurement.
    const auto secondsToReach = [&](int gold) {
        const double start = runtime.Time();
        SetGold(gold);
        while (text.GetText() != std::to_string(gold) && runtime.Time() < start + 5)
            Step();
        const double seconds = runtime.Time() - start;
        Pass(1);
        return seconds;
    };
    EXPECT_LT(secondsToReach(101), 0.02);
    // Each call starts from the last value: 101 to 111 is a change of 10 and takes about 0.2 s,
    // 111 to 900 is a change of 789 and takes about 1 s.
    EXPECT_NEAR(secondsToReach(111), 0.2, 0.06);
    EXPECT_NEAR(secondsToReach(900), 1, 0.06);

    // The fraction is cut off, not rounded up to 901.
    SetGold(900.9);
    Pass(1);
    EXPECT_EQ(text.GetText(), "900");
}

TEST_F(RichTextWrapperTest, ACountThatIsCutShortEndsOnTheNewestValue)
{
    const Text& text = GoldTextAt(100);
    SetGold(200);
    Pass(0.3);
    // The new target equals the value the count began with, so it must not be taken for no change.
    SetGold(100);
    Pass(1.1);
    EXPECT_EQ(text.GetText(), "100");
}

TEST_F(RichTextWrapperTest, ARewardHoldsTheTextUntilItLandsAndThenPulsesItsIcon)
{
    const Text& text = GoldTextAt(100);
    Node& icon = root.Add(Make());
    TakeOff(7);
    SetGold(600);
    Pass(3);
    EXPECT_EQ(text.GetText(), "100");

    Land(7, 0.5f, &icon);
    // About a third of the 0.5 s count. Comparing as strings works here because the numbers all
    // have three digits.
    Pass(0.17);
    EXPECT_THAT(text.GetText(), testing::AllOf(testing::Gt("100"), testing::Lt("600")));
    EXPECT_NEAR(icon.Scale().x, 1.15, 0.02);
    Pass(0.4);
    EXPECT_EQ(text.GetText(), "600");
    EXPECT_EQ(icon.Scale().x, 1);
}

TEST_F(RichTextWrapperTest, LaterValuesWaitBehindARewardAndDoNotPileUp)
{
    const Text& text = GoldTextAt(100);
    TakeOff(7);
    SetGold(900);
    // Thirty more values arrive while the reward is out. After landing, the text has to reach the
    // newest, 300, within 1.2 s instead of counting through them one by one.
    for (int gold = 880; gold >= 300; gold -= 20)
        SetGold(gold);
    Pass(2);
    EXPECT_EQ(text.GetText(), "100");

    Land(7);
    Pass(1.2);
    EXPECT_EQ(text.GetText(), "300");
}

TEST_F(RichTextWrapperTest, RewardsAreClaimedInOrderAndOneThatNobodyClaimedIsForgotten)
{
    const Text& text = GoldTextAt(100);
    TakeOff(1);
    // Lands before any value has claimed it. Were it still remembered, 200 would go with key 1
    // instead of key 2.
    Land(1);

    TakeOff(2);
    TakeOff(3);
    SetGold(200);
    SetGold(300);
    Pass(1);
    EXPECT_EQ(text.GetText(), "100");
    // Releases 200 alone: 300 belongs to key 3 and stays held until that lands.
    Land(2);
    Pass(1);
    EXPECT_EQ(text.GetText(), "200");
    Land(3);
    Pass(0.1);
    EXPECT_EQ(text.GetText(), "300");
}

TEST_F(RichTextWrapperTest, HiddenAndDestroyedTextsDoNotHoldUpTheOneOnTheScreen)
{
    Text& hidden = GoldTextAt(100);
    Text& doomed = Following(TextID::PlayerGold);
    const Text& seen = Following(TextID::PlayerGold);
    hidden.SetActive(false);
    TakeOff(7);
    SetGold(500);
    // A text that is not shown takes the value at once, although the reward is still out.
    EXPECT_EQ(hidden.GetText(), "500");

    // Key 7 never lands in this test, yet the visible text has to reach 500 once this one is gone.
    doomed.Destroy();
    Pass(1.1);
    EXPECT_EQ(seen.GetText(), "500");
}

} // namespace
