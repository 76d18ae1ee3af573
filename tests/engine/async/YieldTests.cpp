// The frame yield of tasks: one frame per yield, in order, and cancellations that leave no queued wait behind.
#include "engine/async/Yield.h"

#include <stop_token>
#include <vector>

#include "engine/async/Task.h"
#include "tests/engine/async/AsyncTestSupport.h"

namespace engine::async::testing {
namespace {

using YieldTest = AsyncTest;

Task<void> CountFrames(int* passes, int yields)
{
    for (int i = 0; i < yields; ++i) {
        ++*passes;
        co_await Yield{};
    }
}

TEST_F(YieldTest, EachYieldWaitsExactlyOneFrameWhereDelayZeroWouldNot)
{
    int passes = 0;
    Task<void> task = CountFrames(&passes, 3);
    EXPECT_EQ(passes, 1); // the first pass runs inside the call
    Frame();
    EXPECT_EQ(passes, 2);
    Frame();
    EXPECT_EQ(passes, 3);
    Frame();
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_EQ(Yield::PendingCount(), 0u);

    // The same loop over Delay(0) runs all its passes at once.
    int spins = 0;
    auto spinning = [&]() -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            ++spins;
            co_await Delay(0.0);
        }
    };
    Task<void> spun = spinning();
    EXPECT_EQ(spins, 3);
    EXPECT_TRUE(spun.IsSucceeded());
}

TEST_F(YieldTest, AYieldMadeBeforeTheRoutinePassStillWaitsForTheNextFrame)
{
    // A game tick runs before the frame's routine pass: its yield must not come back in that same pass.
    int passes = 0;
    Time::BeginFrame(0.02f);
    Task<void> task = CountFrames(&passes, 2);
    Scheduler::Main().Update();
    EXPECT_EQ(passes, 1);
    Frame();
    EXPECT_EQ(passes, 2);
}

TEST_F(YieldTest, TasksComeBackInTheOrderTheyYielded)
{
    std::vector<int> order;
    auto tagged = [&order](int tag) -> Task<void> {
        co_await Yield{};
        order.push_back(tag);
        co_await Yield{};
        order.push_back(tag + 10);
    };
    std::vector<Task<void>> tasks;
    for (int tag : {1, 2, 3})
        tasks.push_back(tagged(tag));
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 11, 12, 13}));
}

TEST_F(YieldTest, ADeadOwnerOrAStoppedTokenEndsTheYieldAsACancellationAndLeavesNothingQueued)
{
    Host& owner = MakeOwner();
    bool ownerResumed = false, tokenResumed = false;
    auto owned = [&ownerResumed](Ref<Host>) -> Task<void> {
        co_await Yield{};
        ownerResumed = true;
    };
    auto stoppable = [&tokenResumed](std::stop_token) -> Task<void> {
        co_await Yield{};
        tokenResumed = true;
    };
    std::stop_source source;
    Task<void> a = owned(Ref<Host>(&owner));
    Task<void> b = stoppable(source.get_token());
    EXPECT_EQ(Yield::PendingCount(), 2u);
    DestroyOwner(owner);
    source.request_stop();
    Frame();
    EXPECT_TRUE(a.IsCanceled());
    EXPECT_TRUE(b.IsCanceled());
    EXPECT_FALSE(ownerResumed);
    EXPECT_FALSE(tokenResumed);
    EXPECT_EQ(Yield::PendingCount(), 0u);
}

TEST_F(YieldTest, StoppingEverythingCancelsTheYieldsOfUnboundTasks)
{
    bool resumed = false;
    auto loose = [&resumed]() -> Task<void> {
        co_await Yield{};
        resumed = true;
    };
    Task<void> task = loose();
    Scheduler::Main().StopAll();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(Yield::PendingCount(), 0u);
    Frame();
    EXPECT_FALSE(resumed);
}

} // namespace
} // namespace engine::async::testing
