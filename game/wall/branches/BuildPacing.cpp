/*
 * Decides at a build's waits whether the frame's budget is spent, using static counters shared by
 * all builds.
 */
#include "game/wall/branches/BuildPacing.h"

#include "engine/core/Time.h"

namespace durnhold {

bool BuildPacing::MustYield()
{
    if (s_Budget <= 0.0)
        return true;
    const unsigned long long frame = engine::Time::FrameCount();
    const Clock::time_point now = Clock::now();
    if (frame != s_Frame) {
        s_Frame = frame;
        s_Start = now;
        s_Waits = 0;
        return false;
    }
    // PlayBudget allows 0.002 x 50000 = 100, so the hundredth counted wait yields; a wait that
    // opens a new frame above is not counted.
    if (s_CountedWaits)
        return static_cast<double>(++s_Waits) >= s_Budget * WaitsPerSecond;
    return std::chrono::duration<double>(now - s_Start).count() >= s_Budget;
}

void BuildPacing::Resumed()
{
    const unsigned long long frame = engine::Time::FrameCount();
    if (frame != s_Frame) {
        s_Frame = frame;
        s_Start = Clock::now();
        s_Waits = 0;
    }
}

} // namespace durnhold
