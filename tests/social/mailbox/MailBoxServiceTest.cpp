/*
 * Drives the mailbox against a backend whose answers the test chooses, and checks both the
 * player's currencies and the requests that went out. Fetch plants an inbox and waits until the
 * service has read it. Claims and deletions then go through the service or through taps in the
 * popup, and BackendLine keeps the payloads for comparison. One test also kills and restarts the
 * game between a claim and its save.
 */
#include "social/mailbox/MailBoxService.h"

#include "player/record/CoreCurrencyNamespace.h"
#include "player/record/KGPlayer.h"
#include "player/saving/KGPlayerService.h"
#include "support/BackendLine.h"
#include "support/GameTest.h"

namespace {

using namespace MailBox;

class MailBoxServiceTest : public GameTest {
protected:
    void SetUp() override { EnterHome(); }

    static MailBoxService& Mail() { return Get<MailBoxService>(); }

    // An ASSERT leaves just the function it stands in, so after a failed wait the calling test
    // still runs on, already marked as failed.
    void Fetch(const std::string& inbox)
    {
        // The answer stays in place for later fetches too, until another Answer, On or Restore for
        // the same key.
        line.Answer("GetMailBox", inbox);
        const auto task = Mail().FetchMails();
        ASSERT_TRUE(game.StepUntil([&task] { return task.IsDone(); }, 10));
    }

    // Built after the base class has made the game and before SetUp starts it, so the requests of
    // the start pass through here as well.
    BackendLine line{game};
};

TEST_F(MailBoxServiceTest, OnlyAMailWithRewardsHoldsTheRedDot)
{
    // An empty reward list and a missing one must count the same: nothing to claim.
    Fetch(R"({"1": {"id": "1", "title": "News", "rewards": []}, "2": {"id": "2", "title": "Note"}})");
    EXPECT_FALSE(Mail().IsClaimableMail());

    // Mail 4 has a reward but is already claimed, so the dot rests on mail 3 alone.
    Fetch(R"({"3": {"id": "3", "rewards": [{"type": "Gold", "amount": 5}]},
              "4": {"id": "4", "isClaimed": true, "rewards": [{"type": "Gold", "amount": 5}]}})");
    EXPECT_TRUE(Mail().IsClaimableMail());
}

TEST_F(MailBoxServiceTest, AClaimIsSavedAtOnceAndCountsOnce)
{
    Fetch(R"({"3": {"id": "3", "rewards": [{"type": "Gold", "amount": 5}]}})");
    // Sent returns a reference to a list that keeps growing, so the count is copied before the
    // claim.
    const std::size_t saves = line.Sent("SavePlayerData").size();
    Mail().ClaimMail({.id = "3", .rewards = {Items::ItemState::CreateItem(Items::ItemType::Gold, 5)}});
    game.Pass(2);
    EXPECT_GT(line.Sent("SavePlayerData").size(), saves);
    EXPECT_EQ(line.Sent("ClaimedMail").back().At("MailID"), "3");
    EXPECT_FALSE(Mail().IsClaimableMail());
    // The backend offers mail 3 again without "isClaimed", as if it had not yet counted the claim.
    Fetch(R"({"3": {"id": "3", "rewards": [{"type": "Gold", "amount": 5}]}})");
    EXPECT_FALSE(Mail().IsClaimableMail()) << "the device remembers before the backend counts";
}

// The welcome gift is claimed while no save gets through, and the game is killed: whatever the backend counts as
// claimed, the player has the gift.
TEST_F(MailBoxServiceTest, AGameKilledAfterAClaimKeepsTheGiftWhereverTheClaimIsCounted)
{
    const auto gems = [] { return Get<KGPlayerService>().Player->GetNamespace<CoreCurrencyNamespace>().Gems(); };
    const std::int64_t before = gems();
    line.On("SavePlayerData", [](const auto&) { return Platform::HttpReply::Stall(); });
    ASSERT_TRUE(game.StepUntil([] { return Mail().IsClaimableMail(); }, 10));
    Mail().OpenMailBox();
    Play("until MailBoxTile\ntap MailBoxTile/freeClaimButton\nwait 5");
    // The gift's own gems, and those of its chest.
    const std::int64_t claimed = gems();
    EXPECT_GE(claimed, before + 100);
    EXPECT_THAT(line.Sent("ClaimedMail"), testing::IsEmpty()) << "no save has gone in yet";
    game.Kill();
    // Must come after the kill and before the next start: the restarted game then finds just those
    // preferences that were really written.
    game.platform.preferences.DiscardUnsaved();

    // With the handler gone, saves reach the game's own backend again.
    line.Restore("SavePlayerData");
    EnterHome();
    Play("wait 5");
    ASSERT_FALSE(Mail().IsClaimableMail()) << "the save that the game kept is posted at the start";
    EXPECT_EQ(gems(), claimed);
}

TEST_F(MailBoxServiceTest, TheInboxDeletesOnlyWhatWasClaimedAndClaimsAllButVideoGifts)
{
    // One mail for each case: a single reward, several rewards, a video gift, one already claimed
    // and one with no reward. The last is absent from the popup even before anything is deleted.
    Fetch(R"({"gold": {"id": "gold", "title": "Gold", "rewards": [{"type": "Gold", "amount": 100}]},
              "box": {"id": "box", "title": "Box", "rewards": [{"type": "Gold", "amount": 1}, {"type": "Gold",
                  "amount": 2}, {"type": "Gems", "amount": 1}]},
              "video": {"id": "video", "title": "Video", "videoGift": true, "rewards": [{"type": "Gold", "amount": 50}]},
              "old": {"id": "old", "title": "Old", "isClaimed": true, "rewards": [{"type": "Gold", "amount": 7}]},
              "news": {"id": "news", "title": "News", "rewards": []}})");
    const auto gold = [] { return Get<KGPlayerService>().Player->GetNamespace<CoreCurrencyNamespace>().Gold(); };
    const double before = gold();
    Mail().OpenMailBox();
    Play(R"(until MailBoxPopUp
        expect packageAmountText/"100"
        expect packageAmountText/"1"
        expect MailBoxTile/"Old"
        absent "News"
        tap deleteReadButton
        absent "Old"
        expect MailBoxTile/"Video"
        absent emptyMailBoxContainer)");
    ASSERT_EQ(line.Sent("DeleteMail").size(), 1U);
    EXPECT_EQ(line.Sent("DeleteMail").back().At("MailID"), "old");

    Play("tap claimAllButton\ngone MailBoxPopUp");
    // 100 from "gold" plus 1 and 2 from "box" make 103. The 50 of the video gift and the 7 of the
    // old mail must not be in it, and the box's gem is no gold.
    EXPECT_EQ(gold(), before + 103);
    std::vector<std::string> claimed;
    for (const Json& sent : line.Sent("ClaimedMail"))
        claimed.push_back(sent.At("MailID").AsString());
    // The claims are compared in the order they were sent, which follows the inbox.
    EXPECT_EQ(claimed, (std::vector<std::string>{"gold", "box"}));
}

} // namespace
