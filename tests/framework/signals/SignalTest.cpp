/*
 * Checks the signal bus: order of handlers, changes made during an invocation, replay of cached
 * values, replication and awaiting. Handlers append to one log, so its text gives both who was
 * called and in which order. Subscriptions belong to an owner, and those of a destroyed owner are
 * skipped.
 */
#include "framework/signals/FrameworkSignals.h"
#include "framework/signals/SignalAwaiter.h"
#include "support/RuntimeTest.h"

using testing::ElementsAre;

namespace {

struct PlainSignal : Signal<> {};
struct CachedSignal : Signal<int>, ICachedSignal {};
struct SlotSignal : KeySignal<int, std::string> {};

// Has an integer Id and Amount, the form in which replication can carry them.
struct Counted {
    int Id;
    std::int64_t Amount;
};
struct CountedSignal : Signal<Counted> {};

// The same names with other types, for which replication reports 0 and 0.
struct Uncounted {
    std::string Id;
    double Amount;
};
struct UncountedSignal : Signal<Uncounted> {};

struct Listener : Owner {
    Listener(std::string* log, std::string name) : log(log), name(std::move(name)) {}

    void Hear() { *log += name; }
    void HearValue(int value) { *log += name + std::to_string(value); }

    std::string* log;
    std::string name;
};

// Suspends until the signal's next invocation and then logs once.
Task<> AwaitPlain(std::string* log)
{
    const SignalAwaiter<PlainSignal> awaiter;
    co_await awaiter.AwaitSignalAsync();
    *log += "woke ";
}

// The log is declared before the listeners, which hold its address.
struct SignalTest : RuntimeTest {
    std::string log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    PlainSignal& plain = SignalBus::Get<PlainSignal>();
};

TEST_F(SignalTest, UnsubscribeRemovesTheLaterOfTwoEqualHandlers)
{
    plain.Subscribe(&a, &Listener::Hear);
    plain.Subscribe(&b, &Listener::Hear);
    plain.Subscribe(&a, &Listener::Hear);
    // From a, b, a the last one goes, which leaves "ab"; removing the first would give "ba". The
    // next line asks for a handler that was never subscribed and changes nothing.
    plain.Unsubscribe(&a, &Listener::Hear);
    plain.Unsubscribe(&b, &Listener::HearValue);
    plain.Invoke();
    EXPECT_EQ(log, "ab");
}

TEST_F(SignalTest, AnInvocationKeepsItsListButSkipsTheDeadAndSurvivesAFailure)
{
    auto mortal = std::make_unique<Listener>(&log, "dead");
    // In the first round this handler removes itself and b, adds a new one for a, destroys the
    // third listener and throws. b is still called, since the round keeps its list, while the
    // destroyed listener is skipped. The new handler waits for the second round, hence "ba".
    plain.Subscribe(&a, [&] {
        plain.Unsubscribe(&a);
        plain.Unsubscribe(&b);
        plain.Subscribe(&a, &Listener::Hear);
        mortal.reset();
        throw std::runtime_error("broken");
    });
    plain.Subscribe(mortal.get(), &Listener::Hear);
    plain.Subscribe(&b, &Listener::Hear);
    plain.Invoke().Invoke();
    EXPECT_EQ(log, "ba");
    EXPECT_THAT(TakeFailures(), ElementsAre("Event error: broken"));
}

TEST_F(SignalTest, ACachedSignalReplaysToEveryHandlerOnEachSubscription)
{
    auto& cached = SignalBus::Get<CachedSignal>();
    // Nothing has been invoked yet, so the default 0 is replayed. Subscribing b later replays 5 to
    // a as well, which gives the second "a5".
    cached.Subscribe(&a, &Listener::HearValue);
    cached.Invoke(5);
    cached.Subscribe(&b, &Listener::HearValue);
    EXPECT_EQ(log, "a0a5a5b5");
}

TEST_F(SignalTest, EveryInvocationIsReplicatedFirstWithItsIntegerIdAndAmount)
{
    SignalBus::Get<ReplicateSignal>().Subscribe(&a,
        [&](const Replication& seen) { log += fmt::format("{}({},{}) ", seen.name, seen.Id, seen.Amount); });
    plain.Subscribe(&b, &Listener::Hear);
    // An Amount beyond 32 bits shows that replication doesn't shorten it.
    SignalBus::Get<CountedSignal>().Invoke({-3, 5'000'000'000});
    SignalBus::Get<UncountedSignal>().Invoke({"7", 2});
    SignalBus::Get<ToggleChangedSignal>().Invoke({ToggleId::SFX, true});
    SignalBus::Get<SlotSignal>().Invoke(9, "hit");
    plain.Invoke();
    EXPECT_EQ(log,
        "CountedSignal(-3,5000000000) UncountedSignal(0,0) ToggleChangedSignal(0,0) SlotSignal(0,0) PlainSignal(0,0) "
        "b");
    EXPECT_TRUE(SignalBus::Knows("CachedSignal"));
    EXPECT_FALSE(SignalBus::Knows("MisspeltSignal"));
}

TEST_F(SignalTest, AKeySignalReachesOneKeyEvenWhileItsTableGrows)
{
    auto& slots = SignalBus::Get<SlotSignal>();
    // Adding 40 keys from inside a handler may move the table's contents. The second handler of
    // key 1 must still be called afterwards, which gives "hitb".
    slots.Subscribe(1, &a, [&](const std::string& payload) {
        for (int key = 10; key < 50; ++key)
            slots.Subscribe(key, &a, &Listener::Hear);
        log += payload;
    });
    slots.Subscribe(1, &b, &Listener::Hear);
    slots.Subscribe(2, &a, &Listener::Hear);
    slots.Invoke(1, "hit");
    // Clears key 1 only, so the last two invocations add just the "a" of key 2.
    slots.UnsubscribeAllFromKey(1);
    slots.Invoke(1, "hit").Invoke(2, "hit");
    EXPECT_EQ(log, "hitba");
}

TEST_F(SignalTest, AnAwaiterWakesOnceOnTheNextInvocation)
{
    // Not remembered: an awaiter that starts later doesn't wake for it.
    plain.Invoke();
    AwaitPlain(&log).Forget();
    AwaitPlain(&log).Forget();
    EXPECT_EQ(log, "");
    // The first call wakes both awaiters, and the second finds nobody waiting.
    plain.Invoke().Invoke();
    EXPECT_EQ(log, "woke woke ");
}

} // namespace
