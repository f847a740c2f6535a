/*
 * Gives startup tests a bare game manager, a scripted backend and a count of finished loads. A
 * test adds the services it needs and sets the replies before the first frame, then steps until
 * the game reports itself loaded. The handler reads the reply members on each request, so a later
 * change applies to the next request.
 */
#pragma once

#include "framework/services/KGService.h"
#include "framework/signals/FrameworkSignals.h"
#include "framework/startup/GameManager.h"
#include "framework/time/WorldTimeService.h"
#include "player/accounts/UserService.h"
#include "player/saving/KGPlayerService.h"
#include "shell/reminders/PushNotificationService.h"
#include "support/RuntimeTest.h"
#include "ui/loading/LoadingView.h"

// Counts a signal's invocations.
template <class TSignal>
struct Heard : Owner {
    Heard()
    {
        SignalBus::Get<TSignal>().Subscribe(this, [this] { ++count; });
    }

    int count = 0;
};

// A game manager with only the services that a test adds, and a backend that gives whatever answers the test sets.
// The first frame starts it.
class StartupTest : public RuntimeTest {
protected:
    using Reply = Platform::HttpReply;

    StartupTest()
    {
        // Requests are told apart by method alone: a GET receives the time, anything else the
        // configuration.
        platform.http.handler = [this](const Platform::HttpRequest& request) {
            return request.method == "GET" ? time : configuration;
        };
    }

    template <class TService, class... Arguments>
    TService& Add(Arguments&&... arguments)
    {
        return KGServiceBase::AddTo<TService>(host, std::forward<Arguments>(arguments)...);
    }

    WorldTimeService& AddClock()
    {
        Add<UserService>();
        Add<Reminders::PushNotificationService>();
        return Add<WorldTimeService>();
    }

    void SetServerTime(std::string_view currentTime)
    {
        time = Reply::Ok(JsonObject{{"currentTime", currentTime}, {"timeZone", "UTC"}}.ToString());
    }

    // Gives up after 10 frames. Asking for exactly 1 also catches a load that is announced twice
    // within a frame.
    void StepUntilLoaded()
    {
        for (int frame = 0; frame < 10 && loaded.count == 0; ++frame)
            Step();
        ASSERT_EQ(loaded.count, 1);
    }

    // A player on no world, whom nothing saves.
    static KGPlayer& LoadPlayer()
    {
        return *(ServiceLocator::Get<KGPlayerService>().Player = std::make_shared<KGPlayer>());
    }

    Reply configuration = Reply::Ok(R"({"Version": 12})");
    Reply time = Reply::Ok(R"({"currentTime": "2024-05-01T10:00:00Z"})");
    // Declaration order matters from here on, as the manager is constructed with the host and the
    // view.
    Node& host = root.Add(Make());
    LoadingView& view = root.Add(Make<LoadingView>().Fill());
    GameManager& manager = host.AddComponent<GameManager>(view, "http://backend.test");
    Heard<GameLoadedSignal> loaded;
};
