#pragma once
// Timing helpers of the benchmarks that run on a shared machine: the wall clock also counts other programs, so
// they print the calling thread's processor time beside it.
#include <chrono>
#include <ctime>

namespace benchtime {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The calling thread's processor time, ms.
inline double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

} // namespace benchtime
