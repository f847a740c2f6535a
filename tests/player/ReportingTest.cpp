/*
 * Runs the whole game with its HTTP requests recorded, then reads back what it reported: batches
 * of events, the session's length and log entries. `StartWith` patches the configuration before
 * the game starts and returns once the start signal has come; `SentEvents` then searches the
 * recorded requests. Tests that care about one stretch of a run clear those requests first.
 */
#include "framework/http/KGHttpService.h"
#include "framework/logging/KGLogService.h"
#include "platform/common/FileSystem.h"
#include "player/accounts/UserService.h"
#include "player/analytics/AnalyticsService.h"
#include "player/diagnostics/CoralogixService.h"
#include "player/saving/KGPlayerService.h"
#include "support/GameTest.h"

#include <filesystem>

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// What the game tells the backend about itself: analytics, the session's length and errors.
namespace {

struct ReportingTest : GameTest {
    // Starts the game, with these values in the backend's configuration, and waits for the end of loading.
    void StartWith(const JsonObject& overrides)
    {
        // Set before the start, because the configuration is fetched while the game loads. The
        // overrides are captured by value, since the handler is still called after this method has
        // returned.
        game.platform.http.handler = [this, overrides](const Platform::HttpRequest& request) {
            Platform::HttpReply reply = game.Serve(request);
            if (request.body.starts_with(R"({"key": "GetGameConfiguration")")) {
                Json document = Json::Parse(reply.response->body);
                // Each override names its place by a JSON pointer, such as
                // `/AnalyticsConfiguration/ActiveNamespaces`; the rest of the reply stays as
                // served.
                for (const auto& [pointer, value] : overrides)
                    document.SetPointer(pointer, value);
                reply.response->body = document.ToString();
            }
            return reply;
        };
        game.Start();
        Owner listener;
        bool started = false;
        SignalBus::Get<GameStartSignal>().Subscribe(&listener, [&started] { started = true; });
        ASSERT_TRUE(game.StepUntil([&started] { return started; }, 10));
    }

    // Flattens the batches into one list in the order of sending. Bodies that are not JSON or have
    // no `/value/Raws` are passed over. Nothing is used up: an event is found again by later calls
    // until the recorded requests are cleared.
    std::vector<Json> SentEvents(std::string_view name) const
    {
        std::vector<Json> events;
        for (const Platform::HttpRequest& request : game.platform.http.requests) {
            const Json body = Json::TryParse(request.body).value_or(Json());
            if (const Json* raws = body.FindPointer("/value/Raws"))
                for (const Json& event : raws->AsArray())
                    if (event.At("event_name") == Json(name))
                        events.push_back(event);
        }
        return events;
    }
};

TEST(AnalyticsNames, AreSentInSnakeCase)
{
    // A run of capitals is one word up to the capital that starts the next: `VIPPackageClaimed`
    // splits after `VIP`. Digits stay with the word before them, so `Top10VIP` becomes
    // `top10_vip`.
    for (const auto& [name, sent] : {std::pair("PopUpOpened", "pop_up_opened"), {"Namespace", "namespace"},
             {"VIPPackageClaimed", "vip_package_claimed"}, {"Top10VIP", "top10_vip"}, {"", ""}})
        EXPECT_EQ(AnalyticsService::ToSnakeCase(name), sent);
}

TEST_F(ReportingTest, EventsGoOutInBatchesWithWhatIsKnownOfThePlayerAtTheTime)
{
    StartWith({{"/AnalyticsConfiguration/ActiveNamespaces", JsonArray{"LevelNamespace"}}});
    const auto early = SentEvents("game_loaded");
    ASSERT_THAT(early, SizeIs(1));
    // This event went out during loading, and what was not known then is null.
    for (const char* key : {"user_id", "session_id", "server"})
        EXPECT_TRUE(early[0].At(key).IsNull()) << key;

    auto& player = Get<KGPlayerService>().Player;
    player = std::make_shared<KGPlayer>(ReadJson<KGPlayer>(R"({"LevelNamespace": {"Level": 5}})"));
    Get<AnalyticsService>().Send(AnalyticEvent::RateUs, {{"platform", "mine"}});
    // The player is gone before the batch is sent, so the level of 5 below can only have been read
    // at the time of `Send`.
    player.reset();
    // Steps to one frame short of a multiple of 120: from frame 250 it takes 109 steps to 359.
    // Until then the event waits in its batch; the 300 frames that follow pass three such
    // multiples.
    game.Step(int(119 - game.GetRuntime().FrameCount() % 120));
    EXPECT_THAT(SentEvents("rate_us"), IsEmpty());
    game.Step(300);

    const auto late = SentEvents("rate_us");
    ASSERT_THAT(late, SizeIs(1));
    EXPECT_EQ(late[0].At("level"), Json(5));
    EXPECT_FALSE(late[0].Contains("energy"));
    EXPECT_EQ(late[0].At("platform"), Json("mine"));
    EXPECT_EQ(late[0].At("user_id"), Json(Get<UserService>().User().id));
    EXPECT_EQ(late[0].At("kg_id"), Json("android_guest_headless-device"));
    EXPECT_THAT(late[0].At("server_time").AsString(), testing::StartsWith("2025-06-04T12:00:0"));
    // Held back by the settings used here; the last test in this file empties `BlackListEvents`
    // and does get these events.
    EXPECT_THAT(SentEvents("network_metrics"), IsEmpty());
}

TEST_F(ReportingTest, TheSettingsDecideWhichEventsAreSent)
{
    StartWith({});
    auto& analytics = Get<AnalyticsService>();
    const std::vector<AnalyticEvent> none, listed{AnalyticEvent::RateUs};
    // The toggle overrules everything, then the black list overrules both `enableAllEvents` and
    // the list of enabled events. With none of them naming the event it is not sent.
    const struct {
        bool isOn, enableAll;
        std::vector<AnalyticEvent> enabled, blackList;
        std::size_t sent;
    } cases[] = {
        {false, true, listed, none, 0},
        {true, false, none, none, 0},
        {true, false, listed, none, 1},
        {true, true, listed, listed, 0},
    };
    for (const auto& test : cases) {
        analytics.Configuration.serviceToggleIsOn = test.isOn;
        analytics.Configuration.enableAllEvents = test.enableAll;
        analytics.Configuration.enableEvents = test.enabled;
        analytics.Configuration.blackListEvents = test.blackList;
        // Without this each case would also count the events of the cases before it.
        game.platform.http.requests.clear();
        analytics.Send(AnalyticEvent::RateUs);
        // Sends the batch at once instead of waiting for its frame.
        analytics.PushAnalytics();
        EXPECT_THAT(SentEvents("rate_us"), SizeIs(test.sent)) << &test - cases;
    }
}

TEST_F(ReportingTest, AnOrdinaryRunHasNoErrorToReport)
{
    StartWith({});
    // Quitting and starting again also covers a run that finds what an earlier one saved.
    game.Quit();
    game.Start();
    game.Pass(1);
    game.Kill();
    EXPECT_THAT(game.platform.console.LinesAt(Platform::Console::Level::Error), IsEmpty());
}

TEST_F(ReportingTest, TheSessionsLengthReachesTheBackendBeforeTheGameIsGone)
{
    StartWith({});
    // Comes out as a duration of 1.50 below, 60'000'000 of the clock to one.
    game.platform.clock.Advance(90'000'000);
    game.GetRuntime().ShutDown();
    // Checked before the kill: shutting down must itself wait for its last requests, as nothing
    // can finish them afterwards.
    EXPECT_EQ(game.platform.http.PendingCount(), 0);
    game.Kill();
    const auto events = SentEvents("session_ended");
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_EQ(events[0].At("duration"), Json("1.50"));
}

TEST_F(ReportingTest, AnErrorIsShippedOnceWithWhoseItIs)
{
    StartWith({{"/CoralogixConfiguration/PrivateKey", "key"}});
    auto& http = game.platform.http;
    http.requests.clear();
    // Replaces the handler set by `StartWith`, which has done its work by now. Refusing the log
    // makes the shipping itself fail.
    http.handler = [this](const Platform::HttpRequest& request) {
        return request.url.ends_with("/logs") ? Platform::HttpReply::Fail("refused") : game.Serve(request);
    };
    SignalBus::Get<ErrorSignal>().Invoke({"Shop", "Buy", "broken", {{"json", "{"}}});
    game.Pass(10);
    std::erase_if(http.requests, [](const auto& request) { return request.url != "http://backend.test/logs"; });

    // Exactly one request: the failure to ship is written to the console but is not shipped as a
    // further error.
    ASSERT_THAT(http.requests, SizeIs(1));
    EXPECT_THAT(http.requests[0].headers, testing::Contains(testing::Pair("Authorization", "Bearer key")));
    const Json entry = Json::Parse(http.requests[0].body).AsArray().at(0);
    EXPECT_EQ(entry.At("severity"), Json("Error"));
    // `text` is a string that holds JSON, so it is parsed a second time. The lone brace in `json`
    // shows that values are escaped, not pasted in.
    EXPECT_EQ(Json::Parse(entry.At("text").AsString()),
        Json(JsonObject{{"json", "{"}, {"error", "[Error] broken"}, {"class", "Shop"}, {"method", "Buy"},
            {"userID", Get<UserService>().User().id}, {"deviceID", "headless-device"},
            {"kgId", "android_guest_headless-device"}, {"clientVersion", "v" + game.platform.device.version}}));
    EXPECT_TRUE(game.platform.console.Contains("Failed to send log to Coralogix: refused"));
}

// Gives the marker word to the field that the log is expected to blank.
struct Credentials {
    std::string Metadata = "a SECRET token";

    RECORD(Credentials, FIELD(Metadata));
};

TEST_F(ReportingTest, NeitherCredentialsNorTheLogsKeyAreLoggedOrReported)
{
    // The key carries the same marker and reaches the game in the configuration reply. The emptied
    // black list lets `network_metrics` out, which repeat such replies.
    StartWith({{"/CoralogixConfiguration/PrivateKey", "a SECRET key"},
        {"/AnalyticsConfiguration/BlackListEvents", JsonArray()}});

    // The backend refuses this one, so that it is logged as an error too.
    Get<KGHttpService>().Post(KGHttpRequest<RequestID::Authenticate, Credentials>()).Forget();
    game.Pass(2.5);

    const auto metrics = SentEvents("network_metrics");
    ASSERT_THAT(metrics, Not(IsEmpty()));
    EXPECT_THAT(metrics[0].At("result").AsString(), HasSubstr(R"("PrivateKey":"")"));
    // The request that logs in has to carry the credentials, so it alone is left out.
    for (const Platform::HttpRequest& request : game.platform.http.requests)
        if (!request.body.starts_with(R"({"key": "Authenticate")"))
            EXPECT_THAT(request.body, Not(HasSubstr("SECRET")));
    for (const auto& file : std::filesystem::directory_iterator(game.platform.device.DataFolder()))
        EXPECT_THAT(Platform::ReadFile(file.path()).value(), Not(HasSubstr("SECRET")));
    // The payload is still logged with its field blanked, so the check below does not pass merely
    // because nothing was written.
    EXPECT_TRUE(game.platform.console.Contains(R"(payload: {"key": "Authenticate", "value": {"Metadata":"",)"));
    EXPECT_FALSE(game.platform.console.Contains("SECRET"));
}

} // namespace
