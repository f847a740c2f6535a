#pragma once

#include "framework/http/KGHttpService.h"
#include "player/accounts/UserService.h"
#include "player/record/CoreCurrencyNamespace.h"
#include "player/saving/KGPlayerService.h"
#include "player/saving/OfflineBufferService.h"
#include "player/saving/PlayerRequests.h"
#include "support/GameTest.h"

// A player in a world, with a line to the backend that a test can make misbehave for saves.
class SavingTest : public GameTest {
protected:
    using Reply = Platform::HttpReply;

    SavingTest()
    {
        game.platform.http.handler = [this](const Platform::HttpRequest& request) {
            if (request.body.starts_with(R"({"key": "LoadPlayerData")"))
                lastLoaded = game.Serve(request).response->body;
            if (!request.body.starts_with(R"({"key": "SavePlayerData")"))
                return game.Serve(request);
            const Json record = Json::Parse(Json::Parse(request.body).At("value").At("PlayerData").AsString());
            postedGems.push_back(record.At("CoreCurrencyNamespace").At("Gems").AsInt());
            return onSave ? onSave(request) : game.Serve(request);
        };
    }

    void SetUp() override
    {
        StartAndEnter();
        postedGems.clear();
    }

    void StartAndEnter()
    {
        game.Start();
        Play("include common/home.inc\nwait 1");
    }

    // Ends the process without warning: what the preferences had not written is gone.
    void Crash()
    {
        game.Kill();
        game.platform.preferences.DiscardUnsaved();
    }

    static KGPlayerService& Players() { return Get<KGPlayerService>(); }
    static CoreCurrencyNamespace& Currency() { return Players().Player->GetNamespace<CoreCurrencyNamespace>(); }
    static bool HasOfflineCopy() { return Get<OfflineBufferService>().GetDecryptedJson().has_value(); }

    // The gems tell one state of the record from another.
    static void Earn(std::int64_t gems, const std::string& reason = "test")
    {
        Currency().SetGems(gems);
        SignalBus::Get<ReplicateStateToBackendSignal>().Invoke(reason);
    }

    std::function<Reply(const Platform::HttpRequest&)> onSave;
    std::vector<int> postedGems;
    std::string lastLoaded;
    Owner listener;
};
