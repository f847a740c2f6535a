/*
 * Checks a gate that lets one task through at a time, in the order of arrival, and that cancelling
 * a task neither blocks the gate nor lets two in.
 */
#include "framework/utils/KGAsyncGate.h"

#include "support/RuntimeTest.h"

namespace {

struct KGAsyncGateTest : RuntimeTest {
    Task<> Visit(char name)
    {
        // The turn is a local, so it ends with the coroutine, whether that finishes or is
        // cancelled during either wait.
        const KGAsyncGate::Turn turn(gate);
        co_await turn.WaitAsync();
        log += name;
        co_await Delay(1);
    }

    KGAsyncGate gate;
    std::string log;
};

TEST_F(KGAsyncGateTest, WaitersPassInOrderEachAfterOneRelease)
{
    const Task<> waits[] = {gate.WaitAsync(), gate.WaitAsync(), gate.WaitAsync()};
    for (int holder = 0; holder < 3; ++holder) {
        for (int waiter = 0; waiter < 3; ++waiter)
            EXPECT_EQ(waits[waiter].IsDone(), waiter <= holder);
        gate.Release();
    }
    EXPECT_FALSE(gate.IsBusy());
}

TEST_F(KGAsyncGateTest, ACancelledWaiterLeavesTheQueueAndACancelledHolderPassesTheGateOn)
{
    const Task<> visits[] = {Visit('a'), Visit('b'), gate.WaitAsync(), Visit('c'), Visit('d')};
    visits[1].Cancel();
    visits[2].Cancel();
    EXPECT_EQ(log, "a");
    visits[0].Cancel();
    // c enters within the Cancel() call itself, past the two cancelled waiters.
    EXPECT_EQ(log, "ac");
    Pass(2.1);
    EXPECT_EQ(log, "acd");
    EXPECT_FALSE(gate.IsBusy());
}

} // namespace
