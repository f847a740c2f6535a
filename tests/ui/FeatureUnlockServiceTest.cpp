/*
 * Checks when a newly available feature is announced, and that the pop-up for it shows the right
 * content legibly. The service cases register features, change what holds them back (a condition,
 * the game's state or the black list) and then look for the pop-up and for the name in the list of
 * seen features. Those two are separate: a name can be on the list while its pop-up is still
 * waiting. The last cases open the pop-up directly with data of their own and inspect its nodes.
 */
#include "ui/featureunlock/FeatureUnlockService.h"
#include "framework/startup/GameManager.h"
#include "player/worlds/WorldsSignals.h"
#include "support/GameTest.h"
#include "ui/featureunlock/view/FeatureUnlockPopUp.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopUpService.h"

#include <algorithm>
#include <cmath>

namespace {

using testing::Contains;
using testing::Not;

struct FeatureUnlockServiceTest : GameTest {
    void SetUp() override { EnterHome(); }

    static FeatureUnlockService& Unlocks() { return Get<FeatureUnlockService>(); }
    static const std::vector<std::string>& Seen() { return Unlocks().Data().AlreadySeenFeatures; }

    // Waits up to a second for the pop-up with this name, so a wrong order fails here. The pause
    // after the tap gives it time to close before the next one is looked for.
    void Dismiss(const std::string& name)
    {
        Play("until FeatureUnlockPopUp/nameText/\"" + name + "\" 1\ntap closeButton\nwait 0.3");
    }
    void ExpectNoAnnouncement() { Play("wait 0.5\nabsent FeatureUnlockPopUp"); }
};

TEST_F(FeatureUnlockServiceTest, FeaturesAreAnnouncedOncePerPlayerInTheOrderOfRegistration)
{
    const auto registerBoth = [] {
        // Both features hang on the same purchase, so they become available together and just the
        // order of registration can decide which comes first.
        for (const char* name : {"Orchard", "Mill"})
            Unlocks().Register({.Name = name, .Condition = KGCondition{KGConditionType::PackagePurchased, "seeds"}});
    };
    registerBoth();
    ExpectNoAnnouncement();

    Play(R"(set /PromotionNamespace/PurchasedProducts [{"Id": "seeds"}])");
    Play("until \"Feature Unlocked!\" 1");
    Dismiss("Orchard");
    Dismiss("Mill");
    ExpectNoAnnouncement();

    // The purchase has already been made when the features are registered again. What keeps them
    // quiet now is the record that they have been seen.
    Play("restart\ninclude common/home.inc");
    registerBoth();
    ExpectNoAnnouncement();
}

TEST_F(FeatureUnlockServiceTest, AnAnnouncementWaitsForItsStateButNotForAnotherWorld)
{
    // A duel's announcements wait for a duel; a new player's first has none.
    GameManager::Instance().GameState = KGGameState::Battle;
    Unlocks().Register({.Name = "Orchard"});
    ExpectNoAnnouncement();
    // The name is recorded while the announcement is still held back by the battle, and the pop-up
    // must come all the same once the lobby returns.
    EXPECT_THAT(Seen(), Contains("Orchard"));
    GameManager::Instance().GameState = KGGameState::Lobby;
    Dismiss("Orchard");

    // Catapult waits for a battle. The worlds signal drops the waiting announcement, so reaching
    // the battle state afterwards shows nothing.
    Unlocks().Register({.Name = "Catapult", .State = KGGameState::Battle});
    game.Step();
    SignalBus::Get<WorldsScreenOpenedSignal>().Invoke();
    GameManager::Instance().GameState = KGGameState::Battle;
    ExpectNoAnnouncement();
}

TEST_F(FeatureUnlockServiceTest, ABlackListedFeatureIsAnnouncedOnlyOnceItIsOffTheList)
{
    Unlocks().Configuration.blackList = {"Orchard"};
    Unlocks().Register({.Name = "Orchard"});
    ExpectNoAnnouncement();
    // A listed feature must not be recorded as seen, or it would stay silent after the list has
    // been cleared.
    EXPECT_THAT(Seen(), Not(Contains("Orchard")));

    Unlocks().Configuration.blackList.clear();
    Dismiss("Orchard");
}

TEST_F(FeatureUnlockServiceTest, ThePopUpPrefersAGivenTitleAndPicture)
{
    const Sprite crown = Sprite::Named("ui/crown");
    // Both pictures are given on purpose: InternalSprite has to win over Sprite, and the title
    // replaces the usual "Feature Unlocked!".
    Get<PopUpService>().Open<FeatureUnlockPopUp>(
        FeatureUnlockData{.Title = "Egg Unlocked!", .Sprite = GameSprite::Dragon, .InternalSprite = crown});
    Play("until \"Egg Unlocked!\" 1");
    const Node* popUp = game.GetRuntime().Root().Find("FeatureUnlockPopUp");
    EXPECT_EQ(dynamic_cast<Image&>(*popUp->Find("image")).GetSprite(), crown);
}

// How far apart two colours read, from 1 (the same) to 21 (black on white), by their relative luminance.
double Contrast(Color a, Color b)
{
    const auto luminance = [](Color c) {
        const auto linear = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        // The channels are made linear before they are weighted. The weights add up to 1, so black
        // gives 0 and white gives 1.
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    // Held by value: std::minmax of two temporaries would hand back references to them.
    const double first = luminance(a);
    const double second = luminance(b);
    // The lighter colour is always the dividend, which makes the order of the arguments
    // irrelevant. Black and white give 1.05 / 0.05 = 21, and the added 0.05 keeps the divisor
    // above zero.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TEST_F(FeatureUnlockServiceTest, ASkillsNextStarValueReadsOnWhatIsBehindIt)
{
    // A skill's text marks the next star's value in bright green.
    constexpr Color NextStar = Color::Hex(0x00FF00);
    Get<PopUpService>().Open<FeatureUnlockPopUp>(FeatureUnlockData{.Title = "New Skill Discovered!",
        .Name = "Shock",
        .Description = "Shocks for 1.6<color=#00FF00>(1.7)</color>x"});
    Play("until \"New Skill Discovered!\" 1");
    const auto& text =
        dynamic_cast<const Text&>(*game.GetRuntime().Root().Find("FeatureUnlockPopUp")->Find("descriptionText"));
    const Box* behind = nullptr;
    // Climbs from the text to the nearest box whose face is not fully transparent, since boxes
    // with an alpha of 0 add nothing to what is seen behind the letters.
    for (const Node* node = text.Parent(); node && !behind; node = node->Parent())
        if (const auto* box = dynamic_cast<const Box*>(node); box && box->Style().face.a > 0)
            behind = box;
    // Has to be an assertion that ends the case, because the pointer is dereferenced right below.
    ASSERT_NE(behind, nullptr);
    EXPECT_GE(Contrast(NextStar, behind->Style().face), 3);
    EXPECT_GE(Contrast(text.Style().color, behind->Style().face), 4.5);
}

} // namespace
