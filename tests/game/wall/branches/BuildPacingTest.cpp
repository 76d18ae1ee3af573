// The cave builds' share of a frame. Counted, as headless runs count it, the share is the same however slow
// the machine is, so a seeded run replays alike on a loaded machine.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Time.h"
#include "game/wall/branches/BuildPacing.h"

namespace {

using durnhold::BuildPacing;

class BuildPacingTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        BuildPacing::SetCountedWaits(false);
        BuildPacing::SetBudget(BuildPacing::PlayBudget);
        engine::Time::Reset();
    }
    // The waits of one new frame before the first that gives the frame away.
    static int WaitsBeforeYield(bool slow)
    {
        engine::Time::BeginFrame(0.02f);
        int waits = 0;
        BuildPacing::MustYield(); // the frame's first wait starts its clock
        while (!BuildPacing::MustYield() && waits < 100000) {
            ++waits;
            if (slow && waits % 10 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return waits;
    }
};

TEST_F(BuildPacingTest, CountedWaitsSpendTheSameShareOfAFrameOnAFastAndASlowMachine)
{
    BuildPacing::SetCountedWaits(true);
    BuildPacing::SetBudget(BuildPacing::PlayBudget);
    const int fast = WaitsBeforeYield(false);
    const int slow = WaitsBeforeYield(true); // a loaded machine: the clock alone would stop it after a few waits
    EXPECT_EQ(fast, slow);
    EXPECT_EQ(fast + 1, static_cast<int>(BuildPacing::PlayBudget * BuildPacing::WaitsPerSecond));
    BuildPacing::SetBudget(BuildPacing::LoadingBudget);
    EXPECT_EQ(WaitsBeforeYield(true) + 1, static_cast<int>(BuildPacing::LoadingBudget * BuildPacing::WaitsPerSecond))
        << "the loading scene's larger share";
}

TEST_F(BuildPacingTest, TheClockDecidesInAWindowAndAZeroBudgetYieldsAtEveryWait)
{
    BuildPacing::SetBudget(BuildPacing::PlayBudget);
    EXPECT_LE(WaitsBeforeYield(true), 41) << "four half-millisecond pauses spend the 2 ms, far short of the counted share";
    BuildPacing::SetCountedWaits(true);
    BuildPacing::SetBudget(0.0);
    engine::Time::BeginFrame(0.02f);
    EXPECT_TRUE(BuildPacing::MustYield());
}

} // namespace
