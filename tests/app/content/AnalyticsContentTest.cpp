/*
 * Loads the analytics settings and requires each active namespace to match the typeName of an
 * entry in a newly constructed player, so a misspelt name fails.
 */
#include "player/analytics/AnalyticsConfiguration.h"
#include "player/record/KGPlayer.h"
#include "support/RuntimeTest.h"

namespace {

using AnalyticsContentTest = RuntimeTest;

TEST_F(AnalyticsContentTest, EveryActiveNamespaceIsAPartition)
{
    AnalyticsConfiguration settings;
    LoadSettings(settings);
    const KGPlayer player;
    for (const std::string& name : settings.ActiveNamespaces)
        EXPECT_THAT(player.Entries(), testing::Contains(testing::Field(&KGPlayer::Entry::typeName, name)));
}

} // namespace
