// The HUD's work per frame in a run: six ability icons cooling down, the day bar following the clock, the
// hull and shield bars following their health, the weapon icon, all laid out and drawn into a back end that
// counts and discards quads (budget 50 us a frame, no heap allocation per frame); and the talent window's
// Create for five branches of twelve talents (budget 2 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/render/CountingRenderBackend.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/GameAssetTypes.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/hero/talents/BranchDescription.h"
#include "game/hero/talents/ITalentContainer.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/hero/talents/TalentTreeDescription.h"
#include "game/screens/abilities/AbilityIconUI.h"
#include "game/screens/hud/DayUI.h"
#include "game/screens/hud/HubHealthUI.h"
#include "game/screens/hud/ShieldHealthUI.h"
#include "game/screens/hud/SliderFill.h"
#include "game/screens/hud/WeaponIconUI.h"
#include "game/screens/talents/TalentWindow.h"
#include "bench/ProcessorTime.h"
#include "game/units/health/HealthEntity.h"
#include "tests/support/AllocationCounter.h"

namespace {

// Anchors and pivot share the parent's {0, 0} corner, so pos is measured from there and size is
// the whole extent. Callers reach the new object through Owner() of the returned rect.
engine::ui::RectTransform& Element(engine::Scene& scene, const char* name, engine::SceneObject* parent, engine::Vec2 pos, engine::Vec2 size)
{
    engine::SceneObject& o = scene.CreateObject(name, parent);
    auto& r = o.AddComponent<engine::ui::RectTransform>();
    r.AnchorMin = r.AnchorMax = r.Pivot = {0, 0};
    r.AnchoredPosition = pos;
    r.SizeDelta = size;
    return r;
}

struct Hud {
    Hud()
    {
        settings.TimeDayInSeconds = 300.0f;
        clock = std::make_unique<durnhold::TimeEntity>(settings, nullptr);
        engine::SceneObject& root = scene.CreateObject("Hud");
        // The tree is built under an inactive root and switched on once below, when the children,
        // the paths and the day bar's clock are in place.
        root.SetActive(false);
        root.AddComponent<engine::ui::Canvas>();
        root.AddComponent<engine::ui::RectTransform>();
        Bar(root, "DayBar", 40, 400).AddComponent<durnhold::DayUI>().Inject(nullptr, clock.get());
        auto& hub = Bar(root, "HullBar", 100, 200).AddComponent<durnhold::HubHealthUI>();
        auto& shield = Bar(root, "ShieldBar", 160, 100).AddComponent<durnhold::ShieldHealthUI>();
        for (int i = 0; i < 6; ++i) {
            // Six icons 110 wide at a pitch of 120: they start at x = 600, 720 and so on to 1200,
            // with a gap of 10 between neighbours.
            engine::SceneObject& icon = Element(scene, "Ability", &root, {600.0f + 120.0f * static_cast<float>(i), 40}, {110, 110}).Owner();
            icon.AddComponent<engine::ui::Image>();
            // An inset of 12 on each side: 12 + 86 + 12 = 110.
            auto& fill = Element(scene, "Icon", &icon, {12, 12}, {86, 86}).Owner().AddComponent<engine::ui::Image>();
            fill.Type = engine::ui::ImageType::Filled;
            fill.Method = engine::ui::FillMethod::Vertical;
            auto& ui = icon.AddComponent<durnhold::AbilityIconUI>();
            // The path names the child created just above; the two strings must stay the same.
            ui.Icon.Path = "Icon";
            icons.push_back(&ui);
        }
        engine::SceneObject& weapon = Element(scene, "WeaponIcon", &root, {1000, 900}, {100, 100}).Owner();
        weapon.AddComponent<engine::ui::Image>();
        weapon.AddComponent<durnhold::WeaponIconUI>();
        root.SetActive(true);
        for (auto* icon : icons)
            icon->Init("ability", "", "", nullptr, nullptr, "");
        hub.Bind(hull);
        shield.Watch(shieldHealth);
        hud = &root;
    }
    // Builds a slider with a background and a vertically filled image, and returns the slider's
    // object so that the caller can add its own component beside the Slider.
    engine::SceneObject& Bar(engine::SceneObject& root, const char* name, float x, float height)
    {
        engine::SceneObject& bar = Element(scene, name, &root, {x, 40}, {44, height}).Owner();
        bar.AddComponent<engine::ui::Slider>();
        Element(scene, "Background", &bar, {0, 0}, {44, height}).Owner().AddComponent<engine::ui::Image>();
        // The fill leaves 4 at the sides and 5 at both ends: a bar of 44 by 400 gets a fill of 36
        // by 390.
        engine::SceneObject& fill = Element(scene, "Fill", &bar, {4, 5}, {36, height - 10}).Owner();
        auto& image = fill.AddComponent<engine::ui::Image>();
        image.Type = engine::ui::ImageType::Filled;
        image.Method = engine::ui::FillMethod::Vertical;
        // The Slider sits on the fill's parent, hence the relative path.
        fill.AddComponent<durnhold::SliderFill>().Slider.Path = "..";
        bar.AddComponent<engine::ui::RectTransform>();
        return bar;
    }
    // Plays one frame by hand, in a fixed order: time, the day and health changes, the scene's
    // passes, then the drawing. The changes come before Update, so the same frame's passes and
    // quads can already show them.
    void Frame(long long frame)
    {
        // A fixed step of 1/60 s instead of measured time: the cooldowns move alike on a fast and
        // a slow machine.
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::Time::AdvanceRealTime(1.0 / 60.0);
        // The day's progress is raised directly: frame 250 gives 0.25, frame 999 gives 0.999, and
        // frame 1000 starts again at 0. The bar thus gets a new value every frame.
        clock->OnDayTick.Raise(static_cast<float>(frame % 1000) / 1000.0f);
        durnhold::HealthChangeContext hit;
        // -1 on even frames and +1 on odd ones cancel out in pairs, so the hull changes every
        // frame without drifting to an end of its range, however long the run.
        hit.Delta = frame % 2 == 0 ? -1.0f : 1.0f;
        hull.Change(hit);
        scene.Update();
        engine::async::Scheduler::Main().Update();
        scene.LateUpdate();
        scene.EndOfFrame();
        backend.BeginFrame({0, 0, 0, 1});
        ui.Draw(backend);
        backend.EndFrame();
    }

    // The settings, the clock and both healths are declared before the scene. Members are
    // destroyed in reverse order, so the components go before the objects they were handed.
    durnhold::TimeSettings settings;
    std::unique_ptr<durnhold::TimeEntity> clock;
    durnhold::HealthEntity hull{100.0f, 80.0f};
    durnhold::HealthEntity shieldHealth{40.0f, 20.0f};
    engine::Scene scene{"Bench", 3};
    engine::ui::UiSystem ui;
    engine::CountingRenderBackend backend{1920, 1080};
    // Not owning: the components belong to the scene's objects.
    std::vector<durnhold::AbilityIconUI*> icons;
    engine::SceneObject* hud = nullptr;
};

void BM_HudFrame(benchmark::State& state)
{
    Hud h;
    long long frame = 0;
    // Two seconds of play at 1/60 s before measuring, so that buffers growing in the first frames
    // don't count as allocations per frame. The counter runs on into the measured loop, which
    // keeps the day and the hull's alternation unbroken.
    for (; frame < 120; ++frame)
        h.Frame(frame);
    unsigned long long allocations = 0;
    long long measured = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // A window for each frame, read right after it, keeps allocations made between iterations
        // out of the sum.
        const testsupport::AllocationWindow window;
        h.Frame(frame++);
        allocations += window.Count();
        ++measured;
    }
    // One pair of clock reads spans the whole loop, so the figure also holds the small cost of the
    // windows and the counting.
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    const double frameUs = measured > 0 ? us / static_cast<double>(measured) : 0.0;
    state.counters["frame_us"] = frameUs;
    state.counters["budget_us"] = 50.0;
    // 1.0 is exactly on budget: a frame of 40 us gives 0.8.
    state.counters["ratio_to_budget"] = frameUs / 50.0;
    // An average, so a rare allocation still shows: one in 1000 frames reads 0.001.
    state.counters["allocations_per_frame"] = measured > 0 ? static_cast<double>(allocations) / static_cast<double>(measured) : 0.0;
}

// Five open branches of twelve talents (four rows of three), all reaching one container.
struct Tree : durnhold::ITalentContainer {
    Tree()
    {
        talents.reserve(60);
        for (int b = 0; b < 5; ++b) {
            auto branch = std::make_unique<durnhold::BranchDescription>();
            branch->Status = true;
            for (int i = 0; i < 12; ++i) {
                auto talent = std::make_unique<durnhold::TalentDescription>();
                // The first row starts unlocked, the nine talents below it locked.
                talent->IsLocked = i >= 3;
                durnhold::TalentData entry;
                entry.Talent = talent.get();
                // Column and row both count from 1: i = 7 gives {2, 3}.
                entry.Position = {i % 3 + 1, i / 3 + 1};
                branch->Talents.push_back(entry);
                list.push_back(talent.get());
                // Moving the unique_ptr leaves the talent at its address, so the raw pointers
                // stored in the branch and the list stay good.
                talents.push_back(std::move(talent));
            }
            // Each talent unlocks the one below it in its column, such as 4 unlocking 7; the last
            // row, 9 to 11, unlocks nothing.
            for (int i = 0; i + 3 < 12; ++i)
                branch->Talents[static_cast<size_t>(i)].Unlocks.push_back(branch->Talents[static_cast<size_t>(i + 3)].Talent);
            tree.Branches.push_back(branch.get());
            branches.push_back(std::move(branch));
        }
    }
    const std::vector<durnhold::TalentDescription*>& Talents() const override { return list; }
    // Taking a talent records nothing, so the tree stays as built from one showing to the next.
    void SetTalent(durnhold::TalentDescription&) override {}

    std::vector<std::unique_ptr<durnhold::TalentDescription>> talents;
    std::vector<durnhold::TalentDescription*> list;
    std::vector<std::unique_ptr<durnhold::BranchDescription>> branches;
    // Holds raw pointers to the branches owned above, so this struct must outlive whatever reads
    // the tree.
    durnhold::TalentTreeDescription tree;
};

void BM_TalentWindowCreate(benchmark::State& state)
{
    engine::assets::AssetRegistry assets(DURNHOLD_SOURCE_DIR "/content");
    // The main registry is process-wide while this one is a local, so it is unset again at the end
    // of the function.
    engine::assets::AssetRegistry::SetMain(&assets);
    durnhold::RegisterGameAssetTypes(assets);
    Tree tree;
    durnhold::TalentInjector injector(tree.tree);
    durnhold::ITalentContainer* containers[] = {&tree};
    injector.ImplementContainers(containers);
    engine::Scene scene("Game", 3);
    engine::di::Container container("Bench");
    durnhold::InjectedCreatingPrefabsFactory factory;
    // The bindings must stand before Instantiate, which is given this container.
    container.Bind<durnhold::InjectedCreatingPrefabsFactory>().FromExisting(&factory);
    container.Bind<durnhold::TalentInjector>().FromExisting(&injector);
    factory.Inject(container);
    const auto* window = assets.Load<engine::templates::Template>("Templates/Windows/Talents");
    engine::SceneObject& o = engine::templates::Instantiate(*window, scene, nullptr, &container);
    auto* talents = o.GetComponent<durnhold::TalentWindow>();
    double totalMs = 0.0, totalCpuMs = 0.0;
    long long runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Hiding the window and finishing the frame return it to the state before a showing,
        // outside the measured part. The first pass also closes the window that Instantiate
        // brought up.
        o.SetActive(false);
        scene.EndOfFrame();
        state.ResumeTiming();
        // The counters rest on these clock reads, not on the library's timer, so they begin after
        // ResumeTiming and leave its cost out.
        const auto begin = std::chrono::steady_clock::now();
        const double cpu = benchtime::CpuMs();
        o.SetActive(true); // the window's showing builds the tree
        totalCpuMs += benchtime::CpuMs() - cpu;
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        ++runs;
    }
    const double ms = runs > 0 ? totalMs / static_cast<double>(runs) : 0.0;
    state.counters["create_ms"] = ms;
    // On a shared machine the wall clock also counts other programs: the thread's processor time beside it.
    state.counters["create_cpu_ms"] = runs > 0 ? totalCpuMs / static_cast<double>(runs) : 0.0;
    state.counters["budget_ms"] = 2.0;
    state.counters["ratio_to_budget"] = ms / 2.0;
    // Shows whether the figure measured a real tree: 0 if the template carries no TalentWindow.
    state.counters["branches"] = talents ? static_cast<double>(talents->BranchCount()) : 0.0;
    // Stopped while the scene, container and assets are still alive, so that no task of the
    // process-wide scheduler outlives the locals it may use.
    engine::async::Scheduler::Main().StopAll();
    engine::assets::AssetRegistry::SetMain(nullptr);
}

BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);
// The unit applies to the library's own time columns; create_ms and budget_ms stay in
// milliseconds.
BENCHMARK(BM_TalentWindowCreate)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
