/*
 * Checks how tasks start, wait, end, fail and are cancelled, on a loop that the tests step by
 * hand. Actor is a node whose member coroutines belong to it, so destroying the node ends them,
 * and the shared log shows the order in which that happens. Free coroutines such as FailAfter and
 * Catch cover tasks without an owner.
 */
#include "engine/core/Failure.h"
#include "engine/scene/Element.h"
#include "engine/tasks/Wait.h"
#include "engine/tasks/Worker.h"
#include "support/RuntimeTest.h"

#include <thread>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Log = std::vector<std::string>;

struct Actor : Node {
    explicit Actor(Log* log) : log(log) {}

    Task<int> Work(std::string name, double seconds, CancellationToken token = {})
    {
        // The guard writes its line however the coroutine ends. "closed" without "ended" therefore
        // means that the task was cancelled.
        const ScopeGuard closing([&] { log->push_back(name + " closed"); });
        log->push_back(name + " began");
        co_await Delay(seconds, token);
        log->push_back(name + " ended");
        co_return 7;
    }

    Task<> Follow(Task<int> other)
    {
        try {
            log->push_back("got " + std::to_string(co_await other));
        } catch (const OperationCanceled&) {
            log->push_back("cancelled");
        }
    }

    Task<> DestroyItself()
    {
        co_await NextFrame();
        Destroy();
        // Destroy does not stop the coroutine in the middle of its run, so this line is still
        // reached. The next wait is where it ends.
        log->push_back(Name() + " ran on");
        co_await NextFrame();
        log->push_back("outlived its owner");
    }

    Log* log;
};

Task<> FailAfter(double seconds)
{
    // With 0 there is no wait at all, so the task has already failed when its caller first sees
    // it.
    if (seconds > 0)
        co_await Delay(seconds);
    throw std::runtime_error("broken " + std::to_string(int(seconds)));
}

Task<> Catch(Task<> task, Log* log)
{
    try {
        co_await task;
    } catch (const std::exception& failure) {
        log->push_back(failure.what());
    }
}

struct TaskTest : RuntimeTest {
    Log log;
    Actor& actor = root.Add(Make<Actor>(&log));
    Actor& other = root.Add(Make<Actor>(&log));

    void TearDown() override
    {
        // The actors hold a pointer to the log and write to it when their tasks are unwound, so
        // they must go before this class's members do.
        root.DestroyChildren();
        RuntimeTest::TearDown();
    }
};

TEST_F(TaskTest, RunsAtOnceUpToItsFirstWaitAndEndsOnTime)
{
    other.Follow(actor.Work("a", 0.5)).Forget();
    EXPECT_THAT(log, ElementsAre("a began"));
    // Half a second is 30 steps. After 29 the task must still be waiting, and one more ends it.
    Step(29);
    EXPECT_EQ(log.size(), 1u);
    Step();
    EXPECT_THAT(log, ElementsAre("a began", "a ended", "a closed", "got 7"));
}

TEST_F(TaskTest, DiesWithItsOwnerAndCancelsWhoeverAwaitsIt)
{
    other.Follow(actor.Work("a", 1)).Forget();
    actor.Destroy();
    EXPECT_THAT(log, ElementsAre("a began", "a closed", "cancelled"));
    Pass(2);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TaskTest, OutlivesAWaiterThatDies)
{
    other.Follow(actor.Work("a", 1)).Forget();
    other.Destroy();
    Pass(1);
    EXPECT_THAT(log, ElementsAre("a began", "a ended", "a closed"));
}

TEST_F(TaskTest, ADeadOwnersTaskIsNotWokenByTheEndOfItsOtherTask)
{
    actor.Follow(actor.Work("a", 1)).Forget();
    actor.Destroy();
    // The awaited task is cancelled too, but its waiter has the same dead owner, so no "cancelled"
    // is written.
    EXPECT_THAT(log, ElementsAre("a began", "a closed"));
}

TEST_F(TaskTest, ThatDestroysItsOwnerRunsToItsNextWaitOnly)
{
    actor.DestroyItself().Forget();
    Step(5);
    EXPECT_THAT(log, ElementsAre("Actor ran on"));
}

TEST_F(TaskTest, CancellingUnwindsEveryLinkedWaiterBeforeItReturns)
{
    CancellationSource duel;
    CancellationSource egg;
    actor
        .Work("both", 1,
            CancellationToken::Either(CancellationToken::Either(duel.Token(), actor.Lifetime()), egg.Token()))
        .Forget();
    actor.Work("egg", 1, egg.Token()).Forget();
    log.clear();
    // Renew cancels the old token and provides a fresh one, so the source reads as not cancelled
    // right afterwards. The task linked to it through two Eithers is unwound within the call,
    // while the one that holds just the egg's token runs to its end.
    duel.Renew();
    EXPECT_THAT(log, ElementsAre("both closed"));
    EXPECT_FALSE(duel.IsCancellationRequested());
    Pass(1);
    EXPECT_THAT(log, ElementsAre("both closed", "egg ended", "egg closed"));
}

TEST_F(TaskTest, AFailureGoesToTheWaiterOrElseIsReported)
{
    Catch(FailAfter(0), &log).Forget();
    Catch(FailAfter(1), &log).Forget();
    Pass(1);
    EXPECT_THAT(log, ElementsAre("broken 0", "broken 1"));
    EXPECT_THAT(TakeFailures(), testing::IsEmpty());

    FailAfter(0).Forget();
    // A failed task that is kept but not awaited is reported just like a forgotten one.
    const Task<> kept = FailAfter(1);
    Pass(1);
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("broken 0"), HasSubstr("broken 1")));
}

TEST_F(TaskTest, WhenAnyNamesTheFirstAndWhenAllWaitsForTheLast)
{
    const CompletionSource<int> answer;
    const auto timedOut = WhenAny(answer.GetTask(), Delay(1));
    const auto answered = WhenAny(answer.GetTask(), Delay(5));
    const auto all = WhenAll(answer.GetTask(), Delay(2));
    Pass(1);
    // The result is the index of the winner: 1 is the delay, and 0 below is the answer.
    EXPECT_EQ(timedOut.Result(), 1u);
    EXPECT_TRUE(answer.TrySetResult(3));
    EXPECT_FALSE(answer.TrySetResult(4));
    EXPECT_EQ(answered.Result(), 0u);
    EXPECT_FALSE(all.IsDone());
    Pass(1);
    EXPECT_TRUE(all.HasSucceeded());
    EXPECT_EQ(answer.GetTask().Result(), 3);
}

TEST_F(TaskTest, TimeStandsStillWhilePausedButConditionsAreStillTested)
{
    bool ready = false;
    const auto delay = ToTask(Delay(0.1));
    const auto until = ToTask(WaitUntil([&] { return ready; }));
    Step();
    runtime.SetPaused(true);
    ready = true;
    // These 60 steps would be ample for the 0.1 seconds if time were running.
    Step(60);
    EXPECT_TRUE(until.IsDone());
    EXPECT_FALSE(delay.IsDone());
}

TEST_F(TaskTest, AWorkerHandsBackItsValueOnTheLoop)
{
    const auto worker = RunOnWorker([] { return std::this_thread::get_id(); });
    // Even if the thread has finished by now, the value is handed over in a step of the loop, so
    // the task cannot be done yet.
    EXPECT_FALSE(worker.IsDone());
    Step();
    EXPECT_NE(worker.Result(), std::this_thread::get_id());
}

TEST_F(TaskTest, ShutDownWaitsForAHoldButNoLongerThanTwoSeconds)
{
    // The hold lasts to the end of the test, so ShutDown has to give up on it. The clock counts
    // microseconds, and 2e6 of them are the two seconds.
    const Runtime::QuitHold hold;
    runtime.ShutDown();
    EXPECT_NEAR(double(platform.clock.MonotonicMicroseconds()), 2e6, 2e4);
}

} // namespace
