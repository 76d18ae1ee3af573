// The key-binding window's work per frame with twenty rows: each row forces three immediate layout rebuilds
// (its binding text, its button, itself) so the list follows text changes at once (budget 0.2 ms a frame, no
// heap allocation per frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/UiSystem.h"
#include "game/GameAssetTypes.h"
#include "game/input/actions/PlayerInput.h"
#include "game/screens/settings/BindingOptionsWindow.h"
#include "tests/support/AllocationCounter.h"

namespace {

// Builds the key-binding window from its template with up to twenty rows, steps frames by hand
// until it has settled, then times single frames and counts their allocations. The benchmark
// library may call this several times with growing iteration counts, so each call sets up its own
// registry, actions and scene, and clears the shared registry and scheduler before it returns.
void BM_KeyBindingWindowFrame(benchmark::State& state)
{
    engine::assets::AssetRegistry assets(DURNHOLD_SOURCE_DIR "/content");
    engine::assets::AssetRegistry::SetMain(&assets);
    durnhold::RegisterGameAssetTypes(assets);
    durnhold::PlayerInput::LoadAssetText(DURNHOLD_SOURCE_DIR "/content");
    durnhold::PlayerInput actions;
    actions.Enable();
    engine::Scene scene("Menu", 1);
    const auto* original = assets.Load<engine::templates::Template>("Templates/Windows/KeyBindings");
    engine::SceneObject& root = engine::templates::Instantiate(*original, scene);
    auto* window = root.GetComponent<durnhold::BindingOptionsWindow>();
    window->GameplayActions = &actions;
    // Twenty rows, each on an action with a binding 0 of its own.
    window->Inputs.clear();
    for (engine::input::InputAction* action : actions.Actions()) {
        // Actions without a binding are passed over without using up a row, so the list can end
        // below twenty; the rows counter shows how many the window holds.
        if (window->Inputs.size() == 20)
            break;
        if (action->Bindings().empty())
            continue;
        durnhold::BindingOptionsWindow::InputReference entry;
        entry.Term = "UI/KeyBindings_Up";
        entry.Reference = {action->Name()};
        window->Inputs.push_back(entry);
    }
    engine::ui::UiSystem ui;
    auto frame = [&] {
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::Time::AdvanceRealTime(1.0 / 60.0);
        scene.Update();
        engine::async::Scheduler::Main().Update();
        scene.LateUpdate();
        engine::async::Scheduler::Main().EndOfFrame();
        scene.EndOfFrame();
    };
    // One second of game time lets first-time work finish before counting. The explicit layout
    // pass runs only here, so measured frames hold just the layout work the updates start
    // themselves.
    for (int i = 0; i < 60; ++i) {
        frame();
        ui.Layout(1920, 1080);
    }
    unsigned long long allocations = 0;
    long long measured = 0;
    double totalUs = 0.0;
    for (auto _ : state) {
        const testsupport::AllocationWindow counting;
        const auto begin = std::chrono::steady_clock::now();
        frame();
        totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
        allocations += counting.Count();
        ++measured;
    }
    // 3000 us over 20 frames gives 150 us, or 0.15 ms, and a ratio of 0.75. No iterations gives 0
    // instead of a division by zero.
    const double frameMs = measured > 0 ? totalUs / static_cast<double>(measured) / 1000.0 : 0.0;
    state.counters["rows"] = static_cast<double>(window->Options().size());
    state.counters["frame_ms"] = frameMs;
    state.counters["budget_ms"] = 0.2;
    state.counters["ratio_to_budget"] = frameMs / 0.2;
    state.counters["allocations_per_frame"] = measured > 0 ? static_cast<double>(allocations) / static_cast<double>(measured) : 0.0;
    // Must come while the scene and the actions still live; they are destroyed when the function
    // returns.
    engine::async::Scheduler::Main().StopAll();
    // The registry is a local, so the main pointer is cleared before it goes.
    engine::assets::AssetRegistry::SetMain(nullptr);
}
BENCHMARK(BM_KeyBindingWindowFrame);

} // namespace

BENCHMARK_MAIN();
