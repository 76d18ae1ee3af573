// Gamepad navigation costs: one direction choice over a group of 64 elements in a grid (budget 2 us), and
// the per-frame step of 8 groups with nothing due, one of them focused (budget 1 us). Prints each figure
// beside its budget, their ratio, and the heap allocations per step (none).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/ui/gamepad/GamepadSelectable.h"
#include "game/ui/gamepad/GamepadSelectableFunction.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"
#include "game/ui/gamepad/GamepadSelectableGroupController.h"
#include "tests/support/AllocationCounter.h"

namespace {

// Screen builds a scene of groups and elements and runs three frames so that the objects are
// settled before anything is measured. Report then times a step passed to it as a callable and
// publishes the mean cost against the budget. One benchmark passes a direction choice from a fixed
// element, the other an OnUpdate of each group. The clock and the main scheduler are shared and
// outlive a Screen, which is why its destructor stops the tasks left there.
struct Screen {
    explicit Screen(int groups, int perGroup)
    {
        controller.Inject(nullptr, nullptr);
        for (int g = 0; g < groups; ++g) {
            engine::SceneObject& o = scene.CreateObject("Group" + std::to_string(g));
            o.SetLocalPosition({static_cast<float>(g) * 20.0f, 0.0f});
            // The object is inactive while the group is added and given its controller, so that
            // activation happens only once the controller is in place.
            o.SetActive(false);
            auto& group = o.AddComponent<durnhold::GamepadSelectableGroup>();
            group.Inject(&controller);
            o.SetActive(true);
            for (int i = 0; i < perGroup; ++i) {
                engine::SceneObject& e = scene.CreateObject("e" + std::to_string(i), &o);
                // Eight elements to a row, rows going down: element 27 lands at column 3, row 3,
                // that is (3, -3), with neighbours on all sides.
                e.SetLocalPosition({static_cast<float>(i % 8), -static_cast<float>(i / 8)});
                e.AddComponent<durnhold::GamepadSelectable>();
            }
            list.push_back(&group);
        }
        for (int i = 0; i < 3; ++i) {
            engine::Time::BeginFrame(0.02f);
            engine::Time::AdvanceRealTime(0.02);
            scene.Update();
            engine::async::Scheduler::Main().Update();
            engine::async::Scheduler::Main().EndOfFrame();
            scene.EndOfFrame();
        }
    }
    ~Screen() { engine::async::Scheduler::Main().StopAll(); }

    durnhold::GamepadSelectableGroupController controller; // outlives the scene, whose groups leave it
    engine::Scene scene{"Game", 3};
    std::vector<durnhold::GamepadSelectableGroup*> list;
};

template <class Step>
void Report(benchmark::State& state, double budgetUs, Step step)
{
    long long n = 0;
    unsigned long long allocations = 0;
    // The span covers the whole loop, so the mean also contains the opening and reading of the
    // allocation window on every pass.
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const testsupport::AllocationWindow window;
        step(n);
        allocations += window.Count();
        ++n;
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    const double perStep = n > 0 ? us / static_cast<double>(n) : 0.0;
    state.counters["step_us"] = perStep;
    state.counters["budget_us"] = budgetUs;
    state.counters["ratio_to_budget"] = perStep / budgetUs;
    state.counters["allocations_per_step"] = n > 0 ? static_cast<double>(allocations) / static_cast<double>(n) : 0.0;
}

void BM_DirectionChoiceOver64(benchmark::State& state)
{
    Screen s(1, 64);
    const auto& elements = s.list[0]->groupSelectables;
    durnhold::GamepadSelectable* origin = elements[27];
    // Two directions lie along an axis and two are slanted; n & 3 runs through 0, 1, 2, 3 and
    // starts again.
    const engine::Vec2 moves[4] = {{1, 0}, {0, -1}, {-1, 0.2f}, {0.3f, 1}};
    Report(state, 2.0, [&](long long n) {
        // Reset on every pass so that no choice starts from the last result. DoNotOptimize keeps
        // the compiler from dropping a call whose result is otherwise unused.
        durnhold::GamepadSelectable* chosen = nullptr;
        benchmark::DoNotOptimize(durnhold::GamepadSelectableFunction::ChangeSelected_DirectionBased(moves[n & 3], elements, origin, chosen));
        benchmark::DoNotOptimize(chosen);
    });
}

void BM_FrameStepOf8IdleGroups(benchmark::State& state)
{
    Screen s(8, 6);
    // Far in the future: the focused group's stick repeat is not due, as between two steps of a held stick.
    s.list[0]->SetSelectedGroup();
    s.list[0]->UpdateInputPauseEnd();
    // Sets the clock back one second after the pause end was updated. The measured loop does not
    // advance time, so the wait does not run out during it.
    engine::Time::AdvanceRealTime(-1.0);
    Report(state, 1.0, [&](long long) {
        for (durnhold::GamepadSelectableGroup* g : s.list)
            g->OnUpdate();
    });
}

BENCHMARK(BM_DirectionChoiceOver64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameStepOf8IdleGroups)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
