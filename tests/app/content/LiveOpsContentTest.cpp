/*
 * Checks that the ranking domains, the clans and the tournaments all have rewards whose rank bands
 * join up without gaps or overlaps. The domains from three sources are gathered in one list, which
 * a single loop then walks.
 */
#include "player/liveops/LiveOpsConfiguration.h"
#include "social/tournaments/TournamentConfiguration.h"
#include "support/GameTest.h"

namespace {

using LiveOpsContentTest = GameTest;

TEST_F(LiveOpsContentTest, EveryDomainIsRankedAndRewardsUnbrokenBandsFromTheTop)
{
    using LiveOpsDomain::Arena, LiveOpsDomain::Leaderboard, LiveOpsDomain::WorldBoss;
    game.Start();
    LiveOpsConfiguration settings;
    LoadSettings(settings);
    EXPECT_THAT(settings.Domains, testing::IsSupersetOf({Leaderboard, Arena, WorldBoss}));

    settings.Domains.emplace_back(LiveOpsDomain::Clans);
    // The tournaments are ranked as they start, under their own ids.
    Tournaments::TournamentConfiguration tournaments;
    LoadSettings(tournaments);
    for (const Tournaments::TournamentEventData& event : tournaments.EventsData)
        settings.Domains.push_back(event.EventId);
    for (const std::string& domain : settings.Domains) {
        SCOPED_TRACE(domain);
        // Bands 1-1 and 2-10 pass, since 2 is 1 + 1; after a band 1-3, one that starts at 5 fails,
        // because 4 is expected.
        int lastRank = 0;
        for (const LeaderboardReward& band : settings.Rewards.At(domain)) {
            EXPECT_EQ(band.From, lastRank + 1);
            EXPECT_GE(band.To, band.From);
            EXPECT_GT(band.Reward.amount, 0);
            lastRank = band.To;
        }
    }
}

} // namespace
