#include "shell/reminders/PushNotificationService.h"
#include "support/GameTest.h"

namespace {

using Reminders::PushNotificationService;
using PushNotificationServiceTest = GameTest;

// The scheduled reminders, by title, with the seconds from now until each fires.
std::map<std::string, std::int64_t> Scheduled(Playtest::PlayedGame& game)
{
    std::map<std::string, std::int64_t> reminders;
    const std::int64_t now = game.platform.clock.UnixMilliseconds();
    for (const auto& entry : game.platform.notifications.sent) {
        EXPECT_EQ(entry.channelId, PushNotificationService::ChannelId);
        reminders[entry.notification.title] = (entry.notification.fireUnixMilliseconds - now) / 1000;
    }
    return reminders;
}

TEST_F(PushNotificationServiceTest, NothingIsScheduledBeforeAPlayerIsLoaded)
{
    game.Start();
    Play("include common/worlds.inc\nbackground");
    EXPECT_THAT(game.platform.notifications.sent, testing::IsEmpty());
    EXPECT_EQ(game.platform.notifications.channels.size(), 1U);
    EXPECT_TRUE(game.platform.push.appId.has_value());
}

TEST_F(PushNotificationServiceTest, TheBackgroundSchedulesTheDueRemindersAndReturningCancelsThem)
{
    EnterHome();
    EXPECT_EQ(game.platform.push.externalUserId, game.platform.device.Identifier());
    EXPECT_TRUE(game.platform.push.aliases.contains("user_id"));
    EXPECT_TRUE(game.platform.push.aliases.contains("hash_user_id"));

    // One second is too soon for a reminder, two are not; a reminder without words is never sent.
    auto& service = Get<PushNotificationService>();
    const auto soon = service.Register({"arena_finished", [] { return 1; }});
    service.Register({"no_such_reminder", [] { return 600; }});
    Play("background");
    // The arena's own reminder, for the end of its week, is the only one of its id.
    EXPECT_NE(Scheduled(game)["The arena season is over"], 1);
    Play("resume");
    service.Unregister(soon);
    const auto arena = service.Register({"arena_finished", [] { return 2; }});

    // Full energy is not worth a reminder; the day changes at midnight, 12 hours after the clock's noon start.
    Play("background");
    const auto seconds = Scheduled(game);
    EXPECT_EQ(seconds.at("Your eggs miss you"), 86'400);
    EXPECT_EQ(seconds.at("The arena season is over"), 2);
    EXPECT_NEAR(double(seconds.at("A new day has begun")), 12 * 3600, 60);
    EXPECT_FALSE(seconds.contains("Energy is full!"));
    EXPECT_EQ(seconds.size(), 4U) << "the idle rewards' reminder is the fourth";

    Play("resume");
    EXPECT_THAT(game.platform.notifications.sent, testing::IsEmpty());

    // Spent energy refills, and is scheduled afresh; an unregistered provider is gone.
    service.Unregister(arena);
    Play("use Energy -5\nwait 1\nbackground");
    EXPECT_TRUE(Scheduled(game).contains("Energy is full!"));
    EXPECT_NE(Scheduled(game)["The arena season is over"], 2);
}

TEST_F(PushNotificationServiceTest, TwoPlayStartsScheduleEachReminderOnce)
{
    EnterHome();
    Play("tap menuButton\ntap OpenServersSelection\ninclude common/worlds.inc\ninclude common/enter.inc\nbackground");
    std::map<std::string, int> byTitle;
    for (const auto& entry : game.platform.notifications.sent)
        ++byTitle[entry.notification.title];
    EXPECT_EQ(byTitle.at("Your eggs miss you"), 1);
    for (const auto& [title, count] : byTitle)
        EXPECT_EQ(count, 1) << title;
}

TEST_F(PushNotificationServiceTest, TheNotificationsSwitchTurnsTheRemindersOffAndOnAgain)
{
    EnterHome();
    const auto notifications = [this] {
        Play("tap menuButton\nwait 0.3\ntap OpenSettings\nuntil SettingsPopUp\ntap TurnNotification\nback\n"
             "gone SettingsPopUp 1\nbackground");
        const std::size_t sent = game.platform.notifications.sent.size();
        Play("resume");
        return sent;
    };
    EXPECT_EQ(notifications(), 0U) << "switched off";
    EXPECT_GT(notifications(), 0U) << "switched on again";
}

} // namespace
