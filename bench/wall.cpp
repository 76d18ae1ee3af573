// The wall at run time, in a headless application stepped frame by frame over the default world generated
// with seed 1: the built hub's tick with the hero walking up the wall for 600 frames (the mean tick of the
// wall: column, current branch, the branches' fog), and a change from the hub to Up1 until Up1 is built with
// the play budget (the longest frame, the hub's disposal included, and the frames it takes). Each figure is
// printed with its budget and ratio_to_budget; allocations per tick are counted once the tier is built.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/ProcessorTime.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/GameAssetTypes.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/wall/branches/BuildPacing.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/branches/StoryDungeonBranchEntity.h"
#include "game/wall/tier/TierEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/worldgen/generation/WorldGenerator.h"
#include "game/worldgen/metadata/WorldMetadata.h"
#include "game/worldgen/settings/WorldDescription.h"
#include "tests/game/wall/WallTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace {

using benchtime::Clock;
constexpr double WallTickBudgetMs = 0.5;
constexpr double TierChangeFrameBudgetMs = 4.0;
constexpr int WalkFrames = 600;
constexpr float WalkSpeed = 3.0f; // units per s, the hero's walking speed

using benchtime::CpuMs;
using benchtime::Ms;

struct Profile {
    std::vector<std::string> LastNoteKeys, LockedGenerationRelics, StartDungeonNames;
};

// One application with the run's wall over the default world, its hub built.
class Run {
public:
    Run() : m_App(Options()), m_Assets(std::string(DURNHOLD_SOURCE_DIR) + "/content")
    {
        engine::Time::Reset();
        m_App.Start();
        engine::async::Scheduler::Main().Attach(m_App);
        m_Physics.AttachTo(m_App);
        durnhold::RegisterGameAssetTypes(m_Assets);
        engine::assets::AssetRegistry::SetMain(&m_Assets);
        m_World = m_Assets.Load<durnhold::WorldDescription>("World/World");
        if (!m_World)
            return;
        Profile profile;
        m_Model = durnhold::WorldGenerator::Generate(*m_World, durnhold::GenerationProfile::Of(profile), 1);
        m_Scene = &m_App.Scenes().CreateScene("Game", 3);
        m_App.Scenes().SetActive(*m_Scene);
        wall = std::make_unique<durnhold::WallEntity>(*m_World, m_World->TierChangeLine, nullptr, m_Factory, m_World->TransparentTile,
                                                      m_World->DistanceToHubForGenerationWallBlock);
        wall->SetHero(player);
        wall->SetTiers(m_Model, m_World->Tiers);
        durnhold::BuildPacing::SetBudget(durnhold::BuildPacing::LoadingBudget);
        auto init = wall->Init({0.0f, 0.0f, 0.0f}, m_Loot);
        // Bounded: a hub that never finishes building reports an error rather than hanging the run.
        for (int frames = 0; (!init.IsCompleted() || !Built(wall->CurrentTier())) && frames < 100000; ++frames)
            Frame();
        durnhold::BuildPacing::SetBudget(durnhold::BuildPacing::PlayBudget);
        m_Ready = init.IsSucceeded() && Built(wall->CurrentTier());
    }
    ~Run()
    {
        wall->Dispose();
        wall.reset();
        m_Physics.Detach();
        engine::async::Scheduler::Main().StopAll();
        engine::async::Scheduler::Main().Detach();
        engine::assets::AssetRegistry::SetMain(nullptr);
        m_App.Stop();
    }

    bool Ready() const { return m_Ready; }
    // Every biome's cave is built; a tier's story rooms are branches too, but are not built ahead.
    static bool Built(const durnhold::TierEntity* tier)
    {
        if (!tier || !tier->IsInited())
            return false;
        std::size_t caves = 0;
        for (const auto& branch : tier->Branches()) {
            if (dynamic_cast<const durnhold::StoryDungeonBranchEntity*>(branch.get()))
                continue;
            if (!branch->IsInit())
                return false;
            ++caves;
        }
        return caves == tier->Tier().Biomes.size();
    }
    // A frame as a run has it: the wall's tick (timed), then the engine's frame.
    double Frame(bool tick = false)
    {
        double ms = 0.0;
        if (tick) {
            const testsupport::AllocationWindow window;
            const double start = CpuMs();
            wall->Update();
            ms = CpuMs() - start;
            tickAllocations += window.Count();
        }
        m_App.RunFrame();
        return ms;
    }
    unsigned long long tickAllocations = 0;
    engine::Application& App() { return m_App; }

    walltest::StandInPlayer player;
    std::unique_ptr<durnhold::WallEntity> wall;

private:
    static engine::AppOptions Options()
    {
        engine::AppOptions options;
        options.headless = true;
        options.headlessFrameTime = 1.0f / 60.0f;
        return options;
    }

    engine::PhysicsWorld m_Physics;
    engine::Application m_App;
    engine::assets::AssetRegistry m_Assets;
    const durnhold::WorldDescription* m_World = nullptr;
    durnhold::WorldMetadata m_Model;
    engine::Scene* m_Scene = nullptr;
    durnhold::InjectedCreatingPrefabsFactory m_Factory;
    durnhold::WallEntity::LevelResourcesList m_Loot;
    bool m_Ready = false;
};

void BM_WallTick(benchmark::State& state)
{
    Run run;
    if (!run.Ready()) {
        state.SkipWithError("the hub could not be built");
        return;
    }
    double total = 0.0, longest = 0.0;
    unsigned long long allocations = 0;
    long long ticks = 0;
    for (auto _ : state) {
        run.player.Hero()->position = {-2.0f, 0.0f};
        for (int i = 0; i < 30; ++i)
            run.Frame(true); // the rows around the start are drawn once
        run.tickAllocations = 0;
        for (int frame = 0; frame < WalkFrames; ++frame) {
            run.player.Hero()->position.y += WalkSpeed / 60.0f;
            const testsupport::AllocationWindow window;
            const double ms = run.Frame(true);
            allocations += window.Count();
            total += ms;
            longest = std::max(longest, ms);
            ++ticks;
        }
    }
    const double mean = ticks ? total / static_cast<double>(ticks) : 0.0;
    state.counters["mean_tick_cpu_ms"] = mean;
    state.counters["longest_tick_cpu_ms"] = longest;
    state.counters["budget_ms"] = WallTickBudgetMs;
    state.counters["ratio_to_budget"] = mean / WallTickBudgetMs;
    state.counters["allocs_per_frame"] = ticks ? static_cast<double>(allocations) / static_cast<double>(ticks) : 0.0;
    state.counters["allocs_per_tick"] = ticks ? static_cast<double>(run.tickAllocations) / static_cast<double>(ticks) : 0.0;
    state.SetLabel("built hub, hero walking the wall");
}
BENCHMARK(BM_WallTick)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TierChange(benchmark::State& state)
{
    Run run;
    if (!run.Ready()) {
        state.SkipWithError("the hub could not be built");
        return;
    }
    double longest = 0.0, longestCpu = 0.0, changeMs = 0.0;
    int frames = 0;
    bool built = false;
    for (auto _ : state) {
        durnhold::TierEntity* hub = run.wall->CurrentTier();
        const engine::Vec2 line = run.wall->TierUpLine()->Owner().Position();
        run.player.Hero()->position = {-2.0f, line.y + 2.0f};
        // The hero leaves the line during a physics step, as in play: that frame holds the change (the hub's
        // disposal, the loot, Up1's first steps) besides the frame's own work.
        bool crossed = false;
        const std::size_t stage = run.App().AddStage(engine::FrameStage::FixedStep, [&] {
            if (crossed)
                return;
            crossed = true;
            const double cpu = CpuMs();
            hub->OnHandleTriggerExit(*run.wall->TierUpLine(), *run.wall->TierUpLine()->Collider());
            changeMs = CpuMs() - cpu;
        });
        // The crossing comes with the first physics step, which the first frame may not hold: wait for it as
        // well as for Up1.
        frames = 0;
        do {
            const auto frameStart = Clock::now();
            const double frameCpu = CpuMs();
            run.Frame(true);
            longest = std::max(longest, Ms(Clock::now() - frameStart));
            longestCpu = std::max(longestCpu, CpuMs() - frameCpu);
            ++frames;
        } while ((!crossed || !Run::Built(run.wall->CurrentTier())) && frames < 100000);
        run.App().RemoveStage(stage);
        built = Run::Built(run.wall->CurrentTier()) && run.wall->CurrentTier() != hub;
    }
    if (!built)
        state.SkipWithError("Up1 was not built");
    state.counters["longest_frame_ms"] = longest;
    state.counters["longest_frame_cpu_ms"] = longestCpu;
    state.counters["crossing_cpu_ms"] = changeMs; // the hub's disposal and Up1's first steps
    state.counters["budget_ms"] = TierChangeFrameBudgetMs;
    state.counters["ratio_to_budget"] = longestCpu / TierChangeFrameBudgetMs;
    state.counters["frames"] = frames;
    state.SetLabel("hub to Up1, play budget");
}
BENCHMARK(BM_TierChange)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
