/*
 * Checks the sums and limits of world boss damage, and when entering the fight costs a ticket. The
 * fight tests set the tickets or the boss's health directly in the live service, enter, and wait
 * for what appears on the screen. The ticket count afterwards tells whether the entry was charged.
 */
#include "social/worldboss/WorldBossService.h"

#include "support/GameTest.h"

#include <limits>

namespace WorldBoss {
namespace {

TEST(WorldBossDamageTest, TheWorldsDamageIsSummedBeyondWhatOneScoreHolds)
{
    OrderedMap<std::string, int> scores;
    scores.Set("ann", std::numeric_limits<int>::max());
    scores.Set("bob", std::numeric_limits<int>::max());
    scores.Set("cid", 2);
    // 2 * 2,147,483,647 + 2 is 2 to the power of 32, which a 32-bit sum would wrap round to 0.
    EXPECT_EQ(WorldBossService::TotalDamage(scores), 4'294'967'296);
}

struct WorldBossServiceTest : GameTest {
    void SetUp() override { EnterHome(); }

    Owner listener;
};

TEST_F(WorldBossServiceTest, ADamageTooLargeForAScoreIsPostedAtTheMost)
{
    std::vector<int> posted;
    SignalBus::Get<WorldBossTotalDamageDealtSignal>().Subscribe(&listener,
        [&posted](const WorldBossTotalDamageDealtPayload& payload) { posted.push_back(payload.Amount); });
    // Converting a double this large straight to int is undefined in C++, so the amount has to be
    // limited first.
    Get<WorldBossService>().AddScore(1e12);
    // The fraction is cut off, not rounded: 1234, not 1235.
    Get<WorldBossService>().AddScore(1234.9);
    EXPECT_THAT(posted, testing::ElementsAre(std::numeric_limits<int>::max(), 1234));
}

TEST_F(WorldBossServiceTest, WithoutATicketNothingStarts)
{
    Get<WorldBossService>().Data().WorldBossTickets = 0;
    Get<WorldBossService>().EnterWorldBoss().Forget();
    Play("until \"Not enough world boss tickets\" 2");
    EXPECT_EQ(Get<WorldBossService>().Data().WorldBossTickets, 0);
}

TEST_F(WorldBossServiceTest, ABeatenBossShowsTheEndAndTakesNoTicket)
{
    WorldBossService& boss = Get<WorldBossService>();
    boss.AddScore(500);
    Play("wait 1");
    const int tickets = boss.Data().WorldBossTickets;
    // With no ticket the entry would be turned away for another reason, and the test would prove
    // nothing.
    ASSERT_GT(tickets, 0);
    // Damage equal to the health already counts as beaten: 500 of 500.
    boss.Configuration.EnemyOwnerData.Health = 500;
    boss.EnterWorldBoss().Forget();
    Play("until EndEventPopUp 5\nwait 1.2\nabsent summonButton");
    EXPECT_EQ(boss.Data().WorldBossTickets, tickets);

    Play("tap EndEventPopUp/closeButton\ngone EndEventPopUp");
    boss.Configuration.EnemyOwnerData.Health = 501;
    boss.EnterWorldBoss().Forget();
    Play("until summonButton 10");
    EXPECT_EQ(boss.Data().WorldBossTickets, tickets - 1) << "one point of health is left to take";
}

} // namespace
} // namespace WorldBoss
