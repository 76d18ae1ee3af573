#pragma once
// How much of a frame the cave branches' builds may take. A build's short waits keep their place in its order
// of work, but a wait only gives the frame away once the builds have used this frame's budget: while it
// lasts, the build goes on in the same frame. A budget of 0 gives the frame away at every wait.
// With counted waits (headless runs, whose frames have a fixed time) the budget is spent by waits, not by
// the clock, so a seeded run builds its caves in the same frames whatever else the machine is doing.
#include <chrono>

namespace durnhold {

class BuildPacing {
public:
    static constexpr double PlayBudget = 0.002;    // s of a frame while the game is played
    static constexpr double LoadingBudget = 0.012; // s of a frame while the loading scene shows

    static constexpr double WaitsPerSecond = 50000.0; // counted waits per s of budget: about what a build runs in that time

    static double Budget() { return s_Budget; }
    static bool CountedWaits() { return s_CountedWaits; }
    static void SetCountedWaits(bool counted) { s_CountedWaits = counted; }
    static void SetBudget(double seconds) { s_Budget = seconds > 0.0 ? seconds : 0.0; }
    // Whether a wait must give the rest of the frame away. The first wait of a frame starts its clock.
    static bool MustYield();
    // A build resumed in a new frame: its clock starts now.
    static void Resumed();

private:
    using Clock = std::chrono::steady_clock;
    static inline double s_Budget = PlayBudget;
    static inline unsigned long long s_Frame = ~0ull;
    static inline Clock::time_point s_Start;
    static inline bool s_CountedWaits = false;
    static inline long long s_Waits = 0; // waits of this frame, when counted
};

} // namespace durnhold
