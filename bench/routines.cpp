// Per-call cost of the routine host stepping many routines, and of raising an event with many handlers,
// each against its budget; also counts heap allocations per frame (it must be 0 for routines that only wait).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/app/Application.h"
#include "engine/async/Routine.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "game/core/routines/CoroutineHelper.h"
#include "tests/support/AllocationCounter.h"


namespace {

using engine::async::Routine;
using engine::async::Scheduler;

// Budgets: 1000 routines stepped in under 0.05 ms of a 16.7 ms frame; an event handler call near the cost of
// the std::function call it is.
constexpr double RoutineStepBudgetNs = 50.0;
// At 10000 waiting routines this allows 0.1 ms a frame.
constexpr double RoutineIdleBudgetNs = 10.0;
constexpr double HandlerBudgetNs = 10.0;

// Never finishes, so the number of live routines stays constant while measured. The counter
// belongs to the caller and must outlive the routine.
Routine EveryFrame(long long* steps)
{
    while (true) {
        ++*steps;
        co_await engine::async::NextFrame{};
    }
}

// At 0.02 s a frame this wait would need 5e10 frames, so the routine stays asleep for the whole
// measurement.
Routine LongWait()
{
    while (true)
        co_await engine::async::WaitForSeconds(1e9);
}

// Time is divided by calls, allocations by frames. For example 10,000,000 ns over 200 frames of
// 1000 routines is 200,000 calls, so 50 ns per call and a ratio of 1.0 against a 50 ns budget.
void Report(benchmark::State& state, double totalNs, double calls, double budgetNs, unsigned long long allocations, double frames)
{
    const double perCall = calls > 0 ? totalNs / calls : 0.0;
    state.counters["ns_per_call"] = perCall;
    state.counters["budget_ns"] = budgetNs;
    state.counters["ratio"] = perCall / budgetNs;
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
    // Tests the total, not the average: a single allocation in the whole run marks the benchmark
    // as failed.
    if (allocations != 0)
        state.SkipWithError("a frame allocated on the heap");
}

// Resumes picks the routine, the budget and the label together, so a result is held against the
// budget of its own case.
template <bool Resumes>
void RoutineHost(benchmark::State& state)
{
    engine::Time::Reset();
    engine::AppOptions options;
    options.headless = true;
    engine::Application app(options);
    const int count = static_cast<int>(state.range(0));
    long long steps = 0;
    for (int i = 0; i < count; ++i)
        durnhold::CoroutineHelper::LaunchCoroutine(Resumes ? EveryFrame(&steps) : LongWait());
    engine::Time::BeginFrame(0.02f);
    // Runs before the allocation window opens, so what the first update allocates is not charged
    // to the measured frames.
    Scheduler::Main().Update(); // warm-up

    double totalNs = 0.0;
    const testsupport::AllocationWindow window;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::Time::BeginFrame(0.02f);
        Scheduler::Main().Update();
        totalNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    }
    // Read before Report, because filling the named counters can itself use the heap.
    const unsigned long long allocations = window.Count();
    benchmark::DoNotOptimize(steps);
    const double frames = static_cast<double>(state.iterations());
    Report(state, totalNs, frames * count, Resumes ? RoutineStepBudgetNs : RoutineIdleBudgetNs, allocations, frames);
    state.SetLabel(Resumes ? "per routine resumed each frame" : "per routine still waiting");
    // Neither routine ends by itself, and EveryFrame writes through a pointer to steps, so they
    // are stopped while steps is still in scope.
    Scheduler::Main().StopAll();
}

void BM_RoutineHostResumesEveryFrame(benchmark::State& state) { RoutineHost<true>(state); }
void BM_RoutineHostSkipsWaitingRoutines(benchmark::State& state) { RoutineHost<false>(state); }
BENCHMARK(BM_RoutineHostResumesEveryFrame)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RoutineHostSkipsWaitingRoutines)->Arg(1000)->Arg(10000);

struct Listener {
    long long hits = 0;
    void OnHit(int amount) { hits += amount; }
};

void BM_EventRaise(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    engine::Event<int> event;
    // Sized once and never grown: each handler is bound to an element's address, which a
    // reallocation would invalidate.
    std::vector<Listener> listeners(static_cast<std::size_t>(count));
    for (Listener& l : listeners)
        event.Add(&l, &Listener::OnHit);
    double totalNs = 0.0;
    const testsupport::AllocationWindow window;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        event.Raise(1);
        totalNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    }
    const unsigned long long allocations = window.Count();
    benchmark::DoNotOptimize(listeners.front().hits);
    const double raises = static_cast<double>(state.iterations());
    // One raise counts as one frame here, so allocs_per_frame means allocations per raise.
    Report(state, totalNs, raises * count, HandlerBudgetNs, allocations, raises);
    state.SetLabel("per handler of one raise");
}
BENCHMARK(BM_EventRaise)->Arg(10)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
