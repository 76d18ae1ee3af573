// A night at its fullest: 200 shipped enemies (walkers and brutes) made through the roster around the shipped
// Spider and its markers, in a headless game with physics. Once every enemy stands at the
// Spider and bites in its cycle (the warm-up), two figures over 600 frames: the roster's tick with the
// behaviour's task pass, and the whole frame (the application's frame with physics and contacts, then the
// roster's tick); each in ms per frame against its budget, and heap allocations per frame, which must be 0.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "game/GameAssetTypes.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"
#include "game/enemies/waves/EnemyWaveSettings.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthEntity.h"
#include "game/units/points/WaypointsHolder.h"
#include "game/wall/contacts/HubContactReceiver.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace durnhold;

constexpr int Enemies = 200;
constexpr int MeasuredFrames = 600;
constexpr double RosterBudgetMs = 0.25;
constexpr double FrameBudgetMs = 1.0;
constexpr float FrameTime = 1.0f / 60.0f;
constexpr float SpiderX = -40.0f; // far enough from the wall that no enemy of the crowd is swept as a stray

class Hull final : public IHealthReceiver {
public:
    Hull() { health.SetImmortal(true); }
    std::string_view Name() const override { return "Spider"; }
    TeamTag* Team() const override { return nullptr; }
    HealthEntity* Health() override { return &health; }
    HealthEntity health{1000, 1000};
};

// The game with its physics, the shipped content, a roster and the shipped Spider with its markers.
class Night {
public:
    Night() : m_App(Options()), m_Content(std::string(DURNHOLD_SOURCE_DIR) + "/content")
    {
        engine::Time::Reset();
        m_Physics.SetGravity({0, 0});
        m_App.Start();
        engine::async::Scheduler::Main().Attach(m_App);
        m_Physics.AttachTo(m_App);
        RegisterGameAssetTypes(m_Content);
        engine::Scene& scene = m_App.Scenes().CreateScene("Night", 3);

        if (const auto* machine = m_Content.Load<engine::templates::Template>("Templates/Spider/Spider")) {
            engine::SceneObject& root = engine::templates::Instantiate(*machine, scene, {SpiderX, 0}, 0.0f);
            if (auto* hull = root.GetComponentInChildren<HubContactReceiver>(true))
                hull->Init([this](engine::Vec3) -> IHealthReceiver* { return &m_Hull; });
            if (const auto* points = root.GetComponentInChildren<WaypointsHolder>(true))
                roster.AddWaypoints(points->Points());
        }
        roster.SetWaveSettings(m_Content.Load<EnemyWaveSettings>("Enemies/Waves/NormalWaves"));
        roster.Init([] {});
        auto* crawler = m_Content.Load<EnemyDescription>("Enemies/Crawler");
        auto* brute = m_Content.Load<EnemyDescription>("Enemies/Brute");
        for (int i = 0; i < Enemies && crawler && brute; ++i)
            roster.CreateEnemy(i % 4 == 0 ? brute : crawler, {SpiderX - 8.0f - 0.8f * static_cast<float>(i % 20), 0.5f + 0.6f * static_cast<float>(i / 20)},
                               {}, nullptr);
    }
    ~Night()
    {
        roster.CleanUp(/*isSilent*/ true, /*isForce*/ false);
        for (int i = 0; i < 120; ++i)
            WholeFrame();
        engine::async::Scheduler::Main().StopAll();
        m_Physics.Detach();
        engine::async::Scheduler::Main().Detach();
        m_App.Stop();
        engine::Time::Reset();
    }

    void WholeFrame()
    {
        m_App.RunFrame();
        roster.Tick();
    }
    // The roster and the behaviour alone, the rest of the frame (physics, contacts) done by hand around it.
    double RosterFrameNs(unsigned long long& allocations)
    {
        engine::Time::BeginFrame(FrameTime);
        engine::Time::AdvanceRealTime(FrameTime);
        const testsupport::AllocationWindow window;
        const auto start = std::chrono::steady_clock::now();
        roster.Tick();
        engine::async::Scheduler::Main().Update();
        const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        allocations += window.Count();
        m_Physics.Step(engine::Time::FixedDeltaTime);
        return ns;
    }
    // Until every enemy has walked up and bitten: the walk's race and its tables are behind them.
    bool WarmUp()
    {
        for (int i = 0; i < 60 * 40; ++i)
            WholeFrame();
        return static_cast<int>(roster.EnemyEntities().size()) == Enemies;
    }

    FoeEntity& Roster() { return roster; }

private:
    static engine::AppOptions Options()
    {
        engine::AppOptions options;
        options.headless = true;
        options.headlessFrameTime = FrameTime;
        return options;
    }

    engine::PhysicsWorld m_Physics;
    engine::Application m_App;
    engine::assets::AssetRegistry m_Content;
    Hull m_Hull;
    InjectedCreatingPrefabsFactory m_Prefabs;

public:
    FoeEntity roster{m_Prefabs, nullptr};
};

void Report(benchmark::State& state, const FoeEntity& roster, double totalNs, unsigned long long allocations, double budgetMs,
            const char* label)
{
    state.counters["enemies"] = static_cast<double>(roster.EnemyEntities().size());
    const double frames = static_cast<double>(state.iterations());
    const double msPerFrame = frames > 0 ? totalNs / frames / 1e6 : 0.0;
    state.counters["ms_per_frame"] = msPerFrame;
    state.counters["budget_ms"] = budgetMs;
    state.counters["ratio_to_budget"] = msPerFrame / budgetMs;
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
    state.SetLabel(label);
    if (allocations != 0) {
        std::fprintf(stderr, "%s: %.2f allocations per frame\n", label, frames > 0 ? static_cast<double>(allocations) / frames : 0.0);
        state.SkipWithError("a frame allocated on the heap");
    }
}

void BM_RosterAndBehaviour(benchmark::State& state)
{
    Night night;
    if (!night.WarmUp()) {
        state.SkipWithError("an enemy did not live through the warm-up");
        return;
    }
    // The hand-driven frames step physics once a frame: a pass of them first, so every buffer has seen the
    // most contacts it will hold.
    unsigned long long warmUp = 0;
    for (int i = 0; i < 60 * 60; ++i)
        night.RosterFrameNs(warmUp);
    double totalNs = 0.0;
    unsigned long long allocations = 0;
    for (auto _ : state)
        totalNs += night.RosterFrameNs(allocations);
    Report(state, night.roster, totalNs, allocations, RosterBudgetMs, "200 shipped enemies: the roster's tick and the behaviour");
}
BENCHMARK(BM_RosterAndBehaviour)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

void BM_WholeFrame(benchmark::State& state)
{
    Night night;
    if (!night.WarmUp()) {
        state.SkipWithError("an enemy did not live through the warm-up");
        return;
    }
    // A pass of whole frames first, as above: the crowd's bites drift apart, and the task-frame pool and the
    // contact buffers see the most they will hold at once.
    for (int i = 0; i < 60 * 60; ++i)
        night.WholeFrame();
    double totalNs = 0.0;
    const testsupport::AllocationWindow window;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        night.WholeFrame();
        totalNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    }
    Report(state, night.roster, totalNs, window.Count(), FrameBudgetMs, "200 shipped enemies: the whole frame with physics");
}
BENCHMARK(BM_WholeFrame)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
