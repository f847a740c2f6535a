#include "ui/featureunlock/FeatureUnlockService.h"
#include "framework/startup/GameManager.h"
#include "player/worlds/WorldsSignals.h"
#include "support/GameTest.h"
#include "ui/featureunlock/view/FeatureUnlockPopUp.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopUpService.h"

namespace {

using testing::Contains;
using testing::Not;

struct FeatureUnlockServiceTest : GameTest {
    void SetUp() override { EnterHome(); }

    static FeatureUnlockService& Unlocks() { return Get<FeatureUnlockService>(); }
    static const std::vector<std::string>& Seen() { return Unlocks().Data().AlreadySeenFeatures; }

    void Dismiss(const std::string& name)
    {
        Play("until FeatureUnlockPopUp/nameText/\"" + name + "\" 1\ntap closeButton\nwait 0.3");
    }
    void ExpectNoAnnouncement() { Play("wait 0.5\nabsent FeatureUnlockPopUp"); }
};

TEST_F(FeatureUnlockServiceTest, FeaturesAreAnnouncedOncePerPlayerInTheOrderOfRegistration)
{
    const auto registerBoth = [] {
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
    EXPECT_THAT(Seen(), Contains("Orchard"));
    GameManager::Instance().GameState = KGGameState::Lobby;
    Dismiss("Orchard");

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
    EXPECT_THAT(Seen(), Not(Contains("Orchard")));

    Unlocks().Configuration.blackList.clear();
    Dismiss("Orchard");
}

TEST_F(FeatureUnlockServiceTest, ThePopUpPrefersAGivenTitleAndPicture)
{
    const Sprite crown = Sprite::Named("ui/crown");
    Get<PopUpService>().Open<FeatureUnlockPopUp>(
        FeatureUnlockData{.Title = "Egg Unlocked!", .Sprite = GameSprite::Dragon, .InternalSprite = crown});
    Play("until \"Egg Unlocked!\" 1");
    const Node* popUp = game.GetRuntime().Root().Find("FeatureUnlockPopUp");
    EXPECT_EQ(dynamic_cast<Image&>(*popUp->Find("image")).GetSprite(), crown);
}

} // namespace
