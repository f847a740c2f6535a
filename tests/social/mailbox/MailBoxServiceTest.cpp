#include "social/mailbox/MailBoxService.h"

#include "support/BackendLine.h"
#include "support/GameTest.h"

namespace {

using namespace MailBox;

class MailBoxServiceTest : public GameTest {
protected:
    void SetUp() override { EnterHome(); }

    static MailBoxService& Mail() { return Get<MailBoxService>(); }

    void Fetch(const std::string& inbox)
    {
        line.Answer("GetMailBox", inbox);
        const auto task = Mail().FetchMails();
        ASSERT_TRUE(game.StepUntil([&task] { return task.IsDone(); }, 10));
    }

    BackendLine line{game};
};

TEST_F(MailBoxServiceTest, OnlyAMailWithRewardsHoldsTheRedDot)
{
    Fetch(R"({"1": {"id": "1", "title": "News", "rewards": []}, "2": {"id": "2", "title": "Note"}})");
    EXPECT_FALSE(Mail().IsClaimableMail());

    Fetch(R"({"3": {"id": "3", "rewards": [{"type": "Gold", "amount": 5}]},
              "4": {"id": "4", "isClaimed": true, "rewards": [{"type": "Gold", "amount": 5}]}})");
    EXPECT_TRUE(Mail().IsClaimableMail());
}

TEST_F(MailBoxServiceTest, AClaimIsSavedAtOnceAndCountsOnce)
{
    Fetch(R"({"3": {"id": "3", "rewards": [{"type": "Gold", "amount": 5}]}})");
    const std::size_t saves = line.Sent("SavePlayerData").size();
    Mail().ClaimMail({.id = "3", .rewards = {Items::ItemState::CreateItem(Items::ItemType::Gold, 5)}});
    game.Pass(2);
    EXPECT_GT(line.Sent("SavePlayerData").size(), saves);
    EXPECT_EQ(line.Sent("ClaimedMail").back().At("MailID"), "3");
    EXPECT_FALSE(Mail().IsClaimableMail());
    Fetch(R"({"3": {"id": "3", "rewards": [{"type": "Gold", "amount": 5}]}})");
    EXPECT_FALSE(Mail().IsClaimableMail()) << "the device remembers before the backend counts";
}

} // namespace
