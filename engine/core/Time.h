#pragma once
// The clocks of the frame loop. Scaled time stops at time scale 0; unscaled and real time never do.
// Headless runs use a fixed frame time and a virtual real-time clock that advances with it.

namespace engine {

class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f; // s of scaled time per physics step

    static float DeltaTime() { return s_DeltaTime; }                  // s, scaled
    static float UnscaledDeltaTime() { return s_UnscaledDeltaTime; }  // s
    static float TimeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale) { s_TimeScale = scale < 0.0f ? 0.0f : scale; }
    static double TimeSinceStart() { return s_Time; }                 // s, scaled, since the process started
    static double UnscaledTime() { return s_UnscaledTime; }           // s
    static double TimeSinceLevelLoad() { return s_Time - s_LevelLoadTime; } // s, scaled, since the active scene loaded
    static double RealTime() { return s_RealTime; }                   // s, drives task delays
    // s of scaled time since the process started, at the start of the latest physics step: it moves in
    // steps of FixedDeltaTime, and between steps it is the time of the last one.
    static double FixedTime() { return s_FixedTime; }
    static unsigned long long FrameCount() { return s_FrameCount; }

    // Frame loop and tests only.
    static void BeginFrame(float unscaledDelta);
    static void AdvanceRealTime(double seconds) { s_RealTime += seconds; }
    static void BeginFixedStep() { s_FixedTime += FixedDeltaTime; }
    static void MarkLevelLoaded() { s_LevelLoadTime = s_Time; }
    static void Reset();

private:
    static inline float s_DeltaTime = 0.0f;
    static inline float s_UnscaledDeltaTime = 0.0f;
    static inline float s_TimeScale = 1.0f;
    static inline double s_Time = 0.0;
    static inline double s_UnscaledTime = 0.0;
    static inline double s_LevelLoadTime = 0.0;
    static inline double s_RealTime = 0.0;
    static inline double s_FixedTime = 0.0;
    static inline unsigned long long s_FrameCount = 0;
};

} // namespace engine
