// The cave branches at run time, in a headless application stepped frame by frame over the default world
// generated with seed 1: one block broken in a revealed cave until its chunks are rebuilt; the largest default
// branch built with the play budget (its longest frame and its frames); the hub's branches built one after
// another with the loading budget (wall time and frames); one fog pass in open cave. Each figure is printed
// with its budget and ratio_to_budget.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/ProcessorTime.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/render/CellGrid.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/GameAssetTypes.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/blocks/IDungeonTileEntity.h"
#include "game/wall/branches/BuildPacing.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/fog/LevelAroundRenderingFog.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/worldgen/generation/WorldGenerator.h"
#include "game/worldgen/metadata/WorldMetadata.h"
#include "game/worldgen/settings/TierDescription.h"
#include "game/worldgen/settings/WorldDescription.h"
#include "tests/support/AllocationCounter.h"

namespace {

using benchtime::Clock;
using durnhold::BiomeMetadata;
using durnhold::BiomeSpawnSettings;
using durnhold::DungeonBranchEntity;

// Budgets in milliseconds. They feed the printed counters: a ratio_to_budget above 1 means the
// budget was exceeded, but it does not fail the benchmark.
constexpr double BreakBudgetMs = 0.3;
constexpr double BranchFrameBudgetMs = 4.0;
constexpr double StartingTierBudgetMs = 500.0;
constexpr double FogPassBudgetMs = 0.15;

using benchtime::CpuMs;
using benchtime::Ms;

// Passed to the generator with all three lists empty, so no earlier progress enters the generated
// world.
struct Profile {
    std::vector<std::string> LastNoteKeys, LockedGenerationRelics, StartDungeonNames;
};

// One application, world and set of maps for the whole program, as a run keeps them.
class Cave {
public:
    Cave() : m_App(Options()), m_Assets(std::string(DURNHOLD_SOURCE_DIR) + "/content")
    {
        // Everything the destructor undoes is set up before the world is loaded, so the early
        // return below still leaves an object that can be destroyed normally.
        engine::Time::Reset();
        m_App.Start();
        engine::async::Scheduler::Main().Attach(m_App);
        m_Physics.AttachTo(m_App);
        durnhold::RegisterGameAssetTypes(m_Assets);
        // On a failed load the maps and the collider stay null and Ready() returns false.
        // Benchmarks check that before they touch a map.
        m_World = m_Assets.Load<durnhold::WorldDescription>("World/World");
        if (!m_World)
            return;
        Profile profile;
        model = durnhold::WorldGenerator::Generate(*m_World, durnhold::GenerationProfile::Of(profile), 1);
        m_Scene = &m_App.Scenes().CreateScene("Game", 3);
        m_App.Scenes().SetActive(*m_Scene);
        engine::SceneObject& grid = m_Scene->CreateObject("Grid");
        grid.AddComponent<engine::CellGrid>();
        // The collision map gets a collider and no renderer; the other two get a renderer and no
        // collider. BM_BreakBlock rebuilds one of each kind.
        world = Map(grid, "WorldCollision", false);
        world->Owner().SetLayer(15);
        collider = &world->Owner().AddComponent<engine::TilemapCollider>();
        background = Map(grid, "Background", true);
        decoration = Map(grid, "Decoration", true);
        decorationRenderer = decoration->Owner().GetComponent<engine::TilemapRenderer>();
        m_App.RunFrame(); // the maps' components start
    }
    ~Cave()
    {
        // Physics and the scheduler let go of the application before it stops. The object is a
        // static, so this runs at program exit.
        m_Physics.Detach();
        engine::async::Scheduler::Main().StopAll();
        engine::async::Scheduler::Main().Detach();
        m_App.Stop();
    }

    bool Ready() const { return m_World != nullptr; }

    // Finds the description by name, skipping null entries; null if no name matches.
    const durnhold::TierDescription* TierOf(const durnhold::TierMetadata& tier) const
    {
        for (const durnhold::TierDescription* t : m_World->Tiers)
            if (t && t->Name == tier.Name)
                return t;
        return nullptr;
    }
    // Returns the first spawn settings in the tier whose biome has the branch's name, or null. The
    // benchmarks dereference the result directly, so the branch has to come from the tier passed
    // with it.
    const BiomeSpawnSettings* SpawnOf(const durnhold::TierMetadata& tier, const BiomeMetadata& branch) const
    {
        if (const auto* t = TierOf(tier))
            for (const BiomeSpawnSettings& s : t->Biomes)
                if (s.Biome && s.Biome->Name == branch.Name)
                    return &s;
        return nullptr;
    }

    // Takes the metadata by non-const reference, so the benchmarks pass a copy and keep the model
    // as generated. The copy has to live as long as the branch.
    std::unique_ptr<DungeonBranchEntity> Branch(BiomeMetadata& meta, const BiomeSpawnSettings& spawn)
    {
        // The half cell added on both axes moves the origin from a cell's corner to its middle: a
        // StartHeight of 12 gives (0.5, 12.5, 0).
        auto branch = std::make_unique<DungeonBranchEntity>(m_Loot, engine::Vec3{0.5f, meta.StartHeight + 0.5f, 0.0f}, nullptr, &m_Factory,
                                                            m_World->TransparentTile, world, background, decoration);
        branch->InitMeta(meta, spawn);
        return branch;
    }

    // Frames until the build is done; the longest one in ms, by the wall clock and in processor time.
    int Finish(engine::async::Task<void>& build, double& longestMs, double& longestCpuMs)
    {
        // Runs frames until the task completes and returns their number, 0 if it was complete
        // already. The limit of 100000 ends the loop for a build that never finishes.
        int frames = 0;
        while (!build.IsCompleted() && frames < 100000) {
            const auto start = Clock::now();
            const double cpu = CpuMs();
            m_App.RunFrame();
            // The maxima are raised, not reset, so a caller can carry them through several builds.
            // The two are taken separately and may come from different frames.
            longestMs = std::max(longestMs, Ms(Clock::now() - start));
            longestCpuMs = std::max(longestCpuMs, CpuMs() - cpu);
            ++frames;
        }
        return frames;
    }
    // Starts a build as its tier does, inside a frame: its first steps count as that frame's.
    engine::async::Task<void> Start(DungeonBranchEntity& branch, double& longestMs, double& longestCpuMs)
    {
        // Times the work Init does before it returns and adds it to the same maxima as Finish. It
        // returns the unfinished task, which the caller passes on to Finish.
        const auto start = Clock::now();
        const double cpu = CpuMs();
        auto build = branch.Init({});
        longestMs = std::max(longestMs, Ms(Clock::now() - start));
        longestCpuMs = std::max(longestCpuMs, CpuMs() - cpu);
        return build;
    }

    // Empties the maps and the objects on them, as a new tier finds them.
    void Clear()
    {
        // All benchmarks share these maps, so tiles and objects left by the previous one would
        // otherwise mix with the next branch.
        for (engine::Tilemap* map : {world, background, decoration}) {
            map->ClearAllTiles();
            for (engine::SceneObject* child : map->Owner().Children())
                m_Scene->Destroy(*child);
        }
        // The loot is disposed of before the list drops its pointers to it.
        for (const auto& item : m_Loot)
            item->Dispose();
        m_Loot.clear();
        // One frame runs on the emptied maps, so the work caused by clearing falls here and not in
        // the next measured frame.
        m_App.RunFrame();
    }

    void Frame() { m_App.RunFrame(); }

    durnhold::WorldMetadata model;
    engine::Tilemap* world = nullptr;
    engine::Tilemap* background = nullptr;
    engine::Tilemap* decoration = nullptr;
    engine::TilemapCollider* collider = nullptr;
    engine::TilemapRenderer* decorationRenderer = nullptr;

private:
    static engine::AppOptions Options()
    {
        engine::AppOptions options;
        options.headless = true;
        // A fixed frame time of a sixtieth of a second keeps the simulated time the same on fast
        // and slow machines.
        options.headlessFrameTime = 1.0f / 60.0f;
        return options;
    }
    engine::Tilemap* Map(engine::SceneObject& grid, const char* name, bool drawn)
    {
        engine::SceneObject& o = m_Scene->CreateObject(name, &grid);
        auto* map = &o.AddComponent<engine::Tilemap>();
        if (drawn)
            o.AddComponent<engine::TilemapRenderer>();
        return map;
    }

    // Declared before the application and so destroyed after it; colliders in its scenes still
    // find a living physics world.
    engine::PhysicsWorld m_Physics;
    engine::Application m_App;
    engine::assets::AssetRegistry m_Assets;
    const durnhold::WorldDescription* m_World = nullptr;
    engine::Scene* m_Scene = nullptr;
    durnhold::InjectedCreatingPrefabsFactory m_Factory;
    DungeonBranchEntity::LevelResources m_Loot;
};

Cave& TheCave()
{
    // Built on the first call and then shared, so the world is loaded and generated once for the
    // whole program. In return, each benchmark has to call Clear() before it starts.
    static Cave cave;
    return cave;
}

// Size holds the last index on each axis, hence the added ones: a Size of (19, 19) is 20 x 20 =
// 400 cells.
int Cells(const BiomeMetadata& b) { return (b.Size.x + 1) * (b.Size.y + 1); }

// With hub set, picks the first tier whose borders enclose height 0, for example (-10, 10);
// otherwise the one with the given name. The pointer leads into the cave's model; null means no
// match.
const durnhold::TierMetadata* Tier(const Cave& cave, bool hub, const char* name = nullptr)
{
    for (const auto& tier : cave.model.Tiers)
        if ((hub && tier.Borders.x <= 0 && tier.Borders.y >= 0) || (name && tier.Name == name))
            return &tier;
    return nullptr;
}

// Builds the hub's first branch unmeasured, then breaks one block per iteration and times the
// break together with the rebuild of the chunks it changed.
void BM_BreakBlock(benchmark::State& state)
{
    Cave& cave = TheCave();
    const auto* hub = Tier(cave, true);
    if (!cave.Ready() || !hub || hub->Biomes.empty()) {
        state.SkipWithError("the default world did not load");
        return;
    }
    cave.Clear();
    BiomeMetadata meta = hub->Biomes.front();
    auto branch = cave.Branch(meta, *cave.SpawnOf(*hub, hub->Biomes.front()));
    // A large budget gets the unmeasured build done in few frames. The frame maxima that Finish
    // wants are not used here.
    durnhold::BuildPacing::SetBudget(1.0);
    auto build = branch->Init({});
    double longest = 0.0, longestCpu = 0.0;
    cave.Finish(build, longest, longestCpu);
    // The cave revealed: every block's fog tile shows its rock.
    for (const auto& [cell, block] : branch->Blocks())
        block->ShowBlockResource();
    // Showing the rock changes many tiles. This frame takes them in, so the first measured break
    // doesn't pay for them.
    cave.Frame();
    // The shared pointers keep the blocks alive for the loop even if the branch lets go of a block
    // once it is broken.
    std::vector<std::shared_ptr<durnhold::BlockEntity>> targets;
    for (const auto& [cell, block] : branch->Blocks())
        if (block->IsBreakable())
            targets.push_back(block);
    // Sorting by position makes the breaking order independent of the order of the container, so
    // runs stay comparable.
    std::sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) { return a->BlockPosition() < b->BlockPosition(); });
    size_t next = 0;
    double total = 0.0, totalCpu = 0.0;
    int rebuilt = 0;
    for (auto _ : state) {
        // Each iteration uses up one block, so the 200 iterations need at least 200 breakable
        // ones.
        if (next >= targets.size()) {
            state.SkipWithError("the cave ran out of blocks");
            break;
        }
        auto& block = targets[next++];
        const auto start = Clock::now();
        const double cpu = CpuMs();
        // Damage equal to the current health breaks the block with a single hit, whatever its
        // strength.
        block->TakeDamage(block->CurrentHealth(), {0.0f, 0.0f}, nullptr);
        // The rebuilds are called directly instead of through a frame, which would add unrelated
        // work to the measured time.
        cave.collider->RebuildChangedChunks();
        cave.decorationRenderer->RebuildChangedChunks();
        const double ms = Ms(Clock::now() - start);
        totalCpu += CpuMs() - cpu;
        // Manual time is given in seconds: 0.25 ms is passed as 0.00025.
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        // Keeps the largest number of collider chunks a single break rebuilt, not their sum.
        rebuilt = std::max(rebuilt, cave.collider->LastRebuiltChunks());
    }
    const double ms = state.iterations() ? total / static_cast<double>(state.iterations()) : 0.0;
    state.counters["break_ms"] = ms;
    state.counters["break_cpu_ms"] = state.iterations() ? totalCpu / static_cast<double>(state.iterations()) : 0.0;
    state.counters["budget_ms"] = BreakBudgetMs;
    state.counters["ratio_to_budget"] = ms / BreakBudgetMs;
    state.counters["rebuilt_collider_chunks"] = rebuilt;
    // The budget is shared by the process, so it is put back for the benchmarks that follow.
    branch->Dispose();
    durnhold::BuildPacing::SetBudget(durnhold::BuildPacing::PlayBudget);
}
// The iteration count is fixed because the supply of blocks is limited; the library must not
// extend the run by itself.
BENCHMARK(BM_BreakBlock)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_BuildBranch(benchmark::State& state)
{
    Cave& cave = TheCave();
    const auto* down4 = Tier(cave, false, "Down4");
    if (!cave.Ready() || !down4 || down4->Biomes.empty()) {
        state.SkipWithError("the default world did not load");
        return;
    }
    // Compares by cell count; on a tie the earlier branch stays.
    const BiomeMetadata* largest = &down4->Biomes.front();
    for (const BiomeMetadata& b : down4->Biomes)
        if (Cells(b) > Cells(*largest))
            largest = &b;
    // The maxima run over all iterations and report the worst frame seen, while frames is
    // overwritten and reports the last build.
    double longest = 0.0, longestCpu = 0.0;
    int frames = 0;
    for (auto _ : state) {
        // Clearing the maps, constructing the branch and disposing of it happen with the timer
        // paused, so the reported time is that of the build.
        state.PauseTiming();
        cave.Clear();
        BiomeMetadata meta = *largest;
        auto branch = cave.Branch(meta, *cave.SpawnOf(*down4, *largest));
        durnhold::BuildPacing::SetBudget(durnhold::BuildPacing::PlayBudget);
        state.ResumeTiming();
        auto build = cave.Start(*branch, longest, longestCpu);
        // The added 1 stands for the work done in Start: if Finish needs 40 frames, the build is
        // reported as 41.
        frames = 1 + cave.Finish(build, longest, longestCpu);
        state.PauseTiming();
        if (!branch->IsInit())
            state.SkipWithError("the branch was not built");
        branch->Dispose();
        state.ResumeTiming();
    }
    state.counters["cells"] = Cells(*largest);
    state.counters["longest_frame_ms"] = longest;
    state.counters["longest_frame_cpu_ms"] = longestCpu;
    state.counters["budget_ms"] = BranchFrameBudgetMs;
    state.counters["ratio_to_budget"] = longest / BranchFrameBudgetMs;
    // A high wall ratio beside a low processor ratio points to waiting or to other programs, not
    // to the build's own work.
    state.counters["cpu_ratio_to_budget"] = longestCpu / BranchFrameBudgetMs;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BuildBranch)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartingTier(benchmark::State& state)
{
    Cave& cave = TheCave();
    const auto* hub = Tier(cave, true);
    if (!cave.Ready() || !hub) {
        state.SkipWithError("the default world did not load");
        return;
    }
    int cells = 0;
    for (const BiomeMetadata& b : hub->Biomes)
        cells += Cells(b);
    double wall = 0.0, longest = 0.0, longestCpu = 0.0, cpuTotal = 0.0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cave.Clear();
        // The branches get references to these elements, so the vector is filled completely before
        // the first branch is made and does not grow afterwards. Being declared first, it also
        // outlives them.
        std::vector<BiomeMetadata> metas = hub->Biomes;
        std::vector<std::unique_ptr<DungeonBranchEntity>> branches;
        for (size_t i = 0; i < metas.size(); ++i)
            branches.push_back(cave.Branch(metas[i], *cave.SpawnOf(*hub, hub->Biomes[i])));
        // Set before the first Start, since Init already works under the current budget.
        durnhold::BuildPacing::SetBudget(durnhold::BuildPacing::LoadingBudget);
        state.ResumeTiming();
        const auto start = Clock::now();
        const double cpu = CpuMs();
        // Frames, wall time and processor time start afresh and describe the last iteration; the
        // longest frame is kept across all of them.
        frames = 0;
        // The tier awaits each branch's build before the next one starts.
        for (auto& branch : branches) {
            auto build = cave.Start(*branch, longest, longestCpu);
            // Counts the frames run by Finish. The work done in Start enters the longest frame but
            // not this number.
            frames += cave.Finish(build, longest, longestCpu);
        }
        // Read before the branches are disposed of, so the figure covers building alone.
        wall = Ms(Clock::now() - start);
        cpuTotal = CpuMs() - cpu;
        state.PauseTiming();
        for (auto& branch : branches)
            branch->Dispose();
        durnhold::BuildPacing::SetBudget(durnhold::BuildPacing::PlayBudget);
        state.ResumeTiming();
    }
    state.counters["cells"] = cells;
    state.counters["wall_ms"] = wall;
    state.counters["cpu_ms"] = cpuTotal;
    state.counters["budget_ms"] = StartingTierBudgetMs;
    state.counters["ratio_to_budget"] = wall / StartingTierBudgetMs;
    state.counters["frames"] = frames;
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_StartingTier)->Unit(benchmark::kMillisecond)->Iterations(3);

// An open cave: 80 x 80 cells of nothing but a ring of blocks around them and a void every seventh cell.
void BM_FogPass(benchmark::State& state)
{
    Cave& cave = TheCave();
    if (!cave.Ready()) {
        state.SkipWithError("the default world did not load");
        return;
    }
    cave.Clear();
    durnhold::LevelAroundRenderingFog::TileEntities entities;
    // The map refers to this local tile by address, so the tiles are cleared at the end of the
    // function, before it goes out of scope.
    engine::Tile cover;
    // Runs over 81 x 81 cells including the ring at -40 and 40, which leaves 79 x 79 inside it.
    for (int x = -40; x <= 40; ++x)
        for (int y = -40; y <= 40; ++y) {
            const engine::Vec3Int cell{x, y, 0};
            const bool ring = x == -40 || x == 40 || y == -40 || y == 40;
            if (ring) {
                cave.decoration->SetTile(cell, &cover);
                entities[cell] = std::make_shared<durnhold::BlockEntity>(nullptr, 1, cell, cave.decoration, nullptr, nullptr);
            } else if (((x + 3 * y) % 7 + 7) % 7 == 0) {
                // Picks one cell in seven per row, shifted by three columns from row to row: x = 0
                // and 7 for y = 0, x = -3 and 4 for y = 1. Adding 7 before the second remainder
                // brings negative values into 0 to 6.
                cave.decoration->SetTile(cell, &cover);
                entities[cell] = std::make_shared<durnhold::BlockEntity>(nullptr, 1, cell, cave.decoration, nullptr, nullptr);
            }
        }
    durnhold::LevelAroundRenderingFog fog(entities, -100, {cave.decoration});
    // The first pass does the one-time work for this position. The measured passes repeat the same
    // position and so show the steady cost.
    fog.NotifyVisible({1.5f, 0.5f, 0.0f}); // warm
    double total = 0.0, totalCpu = 0.0;
    unsigned long long allocations = 0;
    for (auto _ : state) {
        // Opened before the clock starts and read after it stops, so counting allocations adds
        // nothing to the measured time.
        const testsupport::AllocationWindow window;
        const auto start = Clock::now();
        const double cpu = CpuMs();
        fog.NotifyVisible({1.5f, 0.5f, 0.0f});
        totalCpu += CpuMs() - cpu;
        const double ms = Ms(Clock::now() - start);
        allocations += window.Count();
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    const double ms = state.iterations() ? total / static_cast<double>(state.iterations()) : 0.0;
    state.counters["pass_ms"] = ms;
    state.counters["pass_cpu_ms"] = state.iterations() ? totalCpu / static_cast<double>(state.iterations()) : 0.0;
    state.counters["budget_ms"] = FogPassBudgetMs;
    state.counters["ratio_to_budget"] = ms / FogPassBudgetMs;
    // The total over all iterations, not a figure per pass.
    state.counters["allocations"] = static_cast<double>(allocations);
    cave.decoration->ClearAllTiles();
}
// No iteration count is fixed: a pass uses nothing up, so the library can repeat it until the
// timing is stable.
BENCHMARK(BM_FogPass)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
