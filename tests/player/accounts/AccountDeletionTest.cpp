/*
 * Deletes an account while saves fail and the backend withholds its confirmation, then starts
 * again and expects a new user. Replies are overridden by request name and later restored, and the
 * requests sent under each name are counted.
 */
#include "player/PlayerSignals.h"
#include "player/accounts/UserService.h"
#include "support/BackendLine.h"
#include "support/GameTest.h"
#include "ui/buttons/ButtonsService.h"

namespace {

using AccountDeletionTest = GameTest;

TEST_F(AccountDeletionTest, AsksUntilConfirmedThenQuitsAndLeavesNothing)
{
    BackendLine line(game);
    EnterHome();
    line.On("SavePlayerData", [](const auto&) { return Platform::HttpReply::Fail(); });
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("held_up");
    // This answer does not count as a confirmation: the game asks twice and does not quit.
    line.Answer("DeleteAccount", "Success ");

    Get<ButtonsService>().GetButtonAction(ButtonID::DeleteAccount)();
    Play("wait 0.3\n tap deleteButton\n wait 6");
    EXPECT_EQ(line.Sent("DeleteAccount").size(), 2u);
    EXPECT_FALSE(game.GetRuntime().IsQuitting());
    const auto isDeletion = [](const Json& batch) { return batch.ToString().find("delete_user") != std::string::npos; };
    // Two requests, but the deletion is reported once.
    EXPECT_EQ(std::ranges::count_if(line.Sent("SendAnalytics"), isDeletion), 1);

    line.Restore("DeleteAccount");
    ASSERT_TRUE(game.StepUntil([this] { return game.GetRuntime().IsQuitting(); }, 6));
    line.Restore("SavePlayerData");
    // Counted with saving working again, so a leftover save sent after the deletion would show.
    const std::size_t saves = line.Sent("SavePlayerData").size();
    game.Quit();
    game.Start();
    Play("include common/worlds.inc");

    EXPECT_EQ(line.Sent("SavePlayerData").size(), saves);
    EXPECT_TRUE(Get<UserService>().User().newUser);
    EXPECT_TRUE(Get<UserService>().User().playerNameByWorldNumberMap.empty());
}

} // namespace
