#include "backend/Routes.h"
#include "base/Random.h"
#include "framework/signals/FrameworkSignals.h"
#include "player/record/KGPlayer.h"
#include "player/saving/KGPlayerService.h"
#include "playtest/Mutation.h"
#include "support/GameTest.h"

#include <fmt/core.h>
#include <set>

// Saved records, remote configurations and requests come from disks, networks and other people. Damaged ones may be
// refused, but neither the game nor its backend may crash on them, and the backend never fails on them: a malformed
// request gets a 400. Under the sanitizers these also catch what a damaged value does to memory.
namespace {

constexpr int Mutations = 120;

// A player with some history, from play: a few chests opened, gold spent in the workshop, a mission claimed.
struct MutatedDataTest : GameTest {
    void SetUp() override
    {
        EnterHome();
        Play("include common/seen-features.inc\n"
             "use Gold 5000\nuse Gems 500\nuse RandomChest 3 egg-mixed\nwait 2\ntap \"Continue\"\nwait 1\n"
             "set /LevelNamespace/Level 12\nwait 1");
        record = Get<KGPlayerService>().Player->ToJson();
    }

    // The requests of the session so far, without the ones that the backend would not see, one of each kind.
    std::vector<Platform::HttpRequest> DistinctRequests() const
    {
        std::vector<Platform::HttpRequest> distinct;
        std::set<std::string> seen;
        for (const Platform::HttpRequest& request : game.platform.http.requests) {
            const auto body = Json::TryParse(request.body);
            const Json* key = body && body->IsObject() ? body->Find("key") : nullptr;
            const std::string kind = request.method + " " + request.url.substr(0, request.url.find('?')) + " " +
                (key && key->IsString() ? key->AsString() : "");
            if (seen.insert(kind).second)
                distinct.push_back(request);
        }
        return distinct;
    }

    void ExpectServed(const Platform::HttpRequest& request, std::string_view what)
    {
        const Platform::HttpReply reply = game.Serve(request);
        ASSERT_TRUE(reply.response) << what;
        EXPECT_NE(reply.response->status, 500) << what << "\n" << request.body.substr(0, 2000);
    }

    Json record;
    Base::Random random{7};
};

TEST_F(MutatedDataTest, TheGamePlaysOnWithADamagedRecordOrRefusesIt)
{
    KGPlayerService& players = Get<KGPlayerService>();
    int refused = 0;
    for (int round = 0; round < Mutations; ++round) {
        const Json damaged = Playtest::MutateJson(record, random);
        auto player = std::make_shared<KGPlayer>();
        try {
            player->Read(damaged);
        } catch (const JsonError&) {
            ++refused;
            continue;
        }
        // As a world's record becomes current: every partition broadcasts, and the features run on it a while.
        players.Player = player;
        players.InvokeAllPlayerData();
        game.Pass(0.5);
        game.TakeFailures();
    }
    EXPECT_LT(refused, Mutations) << "the mutations should mostly leave a readable record";
}

TEST_F(MutatedDataTest, TheBackendStoresOrRefusesADamagedSaveAndLoadsWhatItStored)
{
    game.platform.http.requests.clear();
    Play("background\nresume\nwait 3");
    const auto requests = DistinctRequests();
    const auto save = std::ranges::find_if(requests,
        [](const auto& request) { return request.body.find("\"SavePlayerData\"") != std::string::npos; });
    ASSERT_NE(save, requests.end());

    Json body = Json::Parse(save->body);
    Json& saved = body.At("value").At("PlayerData");
    const Json original = Json::Parse(saved.AsString());
    for (int round = 0; round < Mutations; ++round) {
        saved = random.Index(2) == 0 ? Playtest::MutateJson(original, random).ToString()
                                     : Playtest::MutateText(original.ToString(), random);
        Platform::HttpRequest request = *save;
        request.body = body.ToString();
        ExpectServed(request, fmt::format("a damaged save, round {}", round));
    }
    // The client reads whatever the backend hands back now.
    Play("restart\ninclude common/return.inc\nwait 2");
    game.TakeFailures();
}

TEST_F(MutatedDataTest, ADamagedConfigurationIsTakenOrTurnedDown)
{
    game.platform.http.handler = [this](const Platform::HttpRequest& request) {
        Platform::HttpReply reply = game.Serve(request);
        if (reply.response && request.body.find("\"GetGameConfiguration\"") != std::string::npos)
            reply.response->body = Playtest::Mutate(reply.response->body, random);
        return reply;
    };
    for (int round = 0; round < Mutations / 4; ++round) {
        SignalBus::Get<MidSessionUpdateSignal>().Invoke();
        game.Pass(1);
        game.TakeFailures();
    }
    Play("monkey 100");
    game.TakeFailures();
}

TEST_F(MutatedDataTest, TheBackendAnswersEveryDamagedRequestWithoutFailing)
{
    Play("tap WorkshopTab\nwait 1\ntap StageTab\nwait 1\nbackground\nresume\nwait 2\nrestart\ninclude "
         "common/return.inc");
    const auto requests = DistinctRequests();
    ASSERT_GT(requests.size(), 10);
    for (const Platform::HttpRequest& original : requests)
        for (int round = 0; round < Mutations / 10; ++round) {
            Platform::HttpRequest request = original;
            request.body = Playtest::Mutate(original.body, random);
            ExpectServed(request, fmt::format("{} {}, round {}", original.method, original.url, round));
        }

    // The session did not send every kind, so each kind of the backend's also gets the values of the others.
    Backend::Routes routes;
    for (const auto add : {Backend::AddAccountRoutes, Backend::AddClanRoutes, Backend::AddConfigurationRoutes,
             Backend::AddLiveOpsRoutes, Backend::AddMailRoutes, Backend::AddPlayerRoutes, Backend::AddProfanityRoutes})
        add(routes);
    std::vector<Json> values;
    for (const Platform::HttpRequest& request : requests)
        if (const auto body = Json::TryParse(request.body); body && body->IsObject() && body->Find("value"))
            values.push_back(body->At("value"));
    ASSERT_FALSE(values.empty());
    const Platform::HttpRequest& post =
        *std::ranges::find_if(requests, [](const auto& request) { return request.url.ends_with("/app/request"); });
    for (const auto& [key, handler] : routes.requests)
        for (int round = 0; round < Mutations / 10; ++round) {
            Platform::HttpRequest request = post;
            const Json value = Playtest::MutateJson(values[random.Index(values.size())], random);
            request.body = Json(JsonObject{{"key", key}, {"value", value}}).ToString();
            ExpectServed(request, fmt::format("{}, round {}", key, round));
        }
}

} // namespace
