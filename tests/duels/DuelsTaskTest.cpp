#include "duels/DuelsTask.h"
#include "engine/core/Shared.h"
#include "support/RuntimeTest.h"

namespace {

using namespace Duels;

struct DuelsTaskTest : RuntimeTest {};

Task<> WaitInTheDuel(bool* resumed)
{
    co_await DuelsTask::WaitUntil([] { return true; });
    *resumed = true;
}

// The start of a duel hides its button first; a player who quit meanwhile left the routine without a duel to wait in.
// It must end quietly, as any wait of a duel that has ended does, and never as a failure.
TEST_F(DuelsTaskTest, AWaitAfterTheDuelHasEndedIsCancelledNotFailed)
{
    Shared<DuelClock>().token.reset();
    bool resumed = false;
    WaitInTheDuel(&resumed).Forget();
    Step(2);
    EXPECT_FALSE(resumed);
}

} // namespace
