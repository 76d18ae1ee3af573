#pragma once
// How much of a frame the cave branches' builds may take. A build's short waits keep their place in its order
// of work, but a wait only gives the frame away once the builds have used this frame's budget: while it
// lasts, the build goes on in the same frame. A budget of 0 gives the frame away at every wait.
#include <chrono>

namespace durnhold {

class BuildPacing {
public:
    static constexpr double PlayBudget = 0.002;    // s of a frame while the game is played
    static constexpr double LoadingBudget = 0.012; // s of a frame while the loading scene shows

    static double Budget() { return s_Budget; }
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
};

} // namespace durnhold
