/*
 * Moves the clocks on by one frame: unscaled time gains the raw delta, scaled time the delta times
 * the time scale, so 0.02 at scale 0.5 adds 0.01.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(float unscaledDelta)
{
    s_UnscaledDeltaTime = unscaledDelta;
    s_DeltaTime = unscaledDelta * s_TimeScale;
    s_UnscaledTime += unscaledDelta;
    s_Time += s_DeltaTime;
    ++s_FrameCount;
}

void Time::Reset()
{
    s_DeltaTime = 0.0f;
    s_UnscaledDeltaTime = 0.0f;
    s_TimeScale = 1.0f;
    s_Time = 0.0;
    s_UnscaledTime = 0.0;
    s_LevelLoadTime = 0.0;
    s_RealTime = 0.0;
    s_FixedTime = 0.0;
    s_FrameCount = 0;
}

} // namespace engine
