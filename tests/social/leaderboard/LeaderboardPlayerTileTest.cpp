/*
 * Builds a scroll list of leaderboard rows inside the running game and checks what a row displays
 * through its named child nodes. SetUp feeds the list with small functions for ids, scores and
 * rewards, so the expected texts can be worked out by hand. The tests then fetch a row with Row
 * and either read a text with TextOf or ask whether a part is active.
 */
#include "social/leaderboard/view/LeaderboardPlayerTile.h"
#include "engine/widgets/Text.h"
#include "player/worlds/PlayerMetadata.h"
#include "support/GameTest.h"

namespace Leaderboard {
namespace {

// A list of five made-up players, of whom the viewer is the third; only the first two ranks earn anything.
struct LeaderboardPlayerTileTest : GameTest {
    void SetUp() override
    {
        EnterHome();
        list = &game.GetRuntime().Root().Add(Make<kit::ReelScrollView>().Size(1000, 1000));
        list->itemSize = LeaderboardPlayerTile::Height;
        list->totalNumberItem = 5;
        list->rowTemplate = []() -> Element<kit::ReelBaseItem> { return Make<LeaderboardPlayerTile>(); };
        // The second function joins event and rank, so "Cup" and 4 give "Cup4". An id of four
        // characters scores 4 * 1000 = 4000, which a row shows as "4A".
        list->Setup(
            0, "Cup", [](const std::string&, const std::string& hashId) { return int(hashId.size()) * 1000; },
            [](const std::string& event, int rank) { return event + std::to_string(rank); },
            [](const std::string&, int rank) {
                return rank <= 2 ? std::optional(Items::ItemState::CreateItem(Items::ItemType::Gems, 10))
                                 : std::nullopt;
            },
            3, GameSprite::ArenaTrophy);
        // The rows are looked up without further waiting, so the list gets its frames here.
        game.Step(2);
    }

    // Indexes count from 0 and ranks from 1: Row(2) is rank 3, the viewer.
    LeaderboardPlayerTile& Row(int index) const { return dynamic_cast<LeaderboardPlayerTile&>(*list->RowOf(index)); }
    static std::string TextOf(const Node& row, std::string_view name)
    {
        // The cast is to a reference, so a node of another type throws std::bad_cast and fails the
        // test.
        return dynamic_cast<const Text&>(*row.Find(name)).GetText();
    }

    kit::ReelScrollView* list = nullptr;
};

TEST_F(LeaderboardPlayerTileTest, ARowShowsItsRankScoreRewardAndKind)
{
    EXPECT_EQ(TextOf(Row(0), "rankText"), "1");
    EXPECT_TRUE(Row(0).Find("rankMedal")->IsActive());
    EXPECT_FALSE(Row(3).Find("rankMedal")->IsActive());
    EXPECT_EQ(TextOf(Row(3), "rankText"), "4");
    EXPECT_EQ(TextOf(Row(3), "scoreText"), "4A");

    EXPECT_TRUE(Row(1).Find("rewardView")->IsActive());
    EXPECT_FALSE(Row(2).Find("rewardView")->IsActive());

    EXPECT_EQ(Row(2).Kind(), LeaderboardPlayerType::Current);
    EXPECT_TRUE(Row(2).Find("currentPlayerContainer")->IsActive());
    EXPECT_FALSE(Row(2).Find("otherPlayerContainer")->IsActive());
    // A viewer without a clan sees no clan mates, and players that the world does not list go by a default name.
    EXPECT_EQ(Row(4).Kind(), LeaderboardPlayerType::Other);
    EXPECT_EQ(TextOf(Row(4), "playerNameText"), "Player");
    EXPECT_FALSE(Row(4).Find("clan")->IsActive());
}

TEST_F(LeaderboardPlayerTileTest, ANameIsShownAsItWasTyped)
{
    PlayerMetadata player{.name = "<color=red>Owl</color>", .avatarID = GameSprite::Avatar3};
    // Fills a row that the list has already set up, which replaces the name it showed.
    Row(0).Initialize(&player, 1, GameSprite::ArenaTrophy, 5, std::nullopt, LeaderboardPlayerType::Other);
    const auto& name = dynamic_cast<const Text&>(*Row(0).Find("playerNameText"));
    EXPECT_EQ(name.GetText(), "<color=red>Owl</color>");
}

} // namespace
} // namespace Leaderboard
