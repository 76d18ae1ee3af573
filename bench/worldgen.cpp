// Whole-wall generation of the default world, as a run does it once behind the loading screen: with one
// thread and with every core. Prints milliseconds per wall against the 50 ms budget, the ratio to the 2 s
// the loading scene is shown anyway, the slowest tier against its 10 ms budget, and the speed-up against its
// goal (half the cores, up to the number of biome entries a tier builds in parallel).
#include <benchmark/benchmark.h>

#include <tbb/info.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "game/GameAssetTypes.h"
#include "game/worldgen/generation/WorldGenerator.h"
#include "game/worldgen/settings/TierDescription.h"
#include "game/worldgen/settings/WorldDescription.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double WallBudgetMs = 50.0;
constexpr double TierBudgetMs = 10.0;
constexpr double LoadingScreenMs = 2000.0;

struct Profile {
    std::vector<std::string> LastNoteKeys, LockedGenerationRelics, StartDungeonNames;
};

const durnhold::WorldDescription* DefaultWorld()
{
    static engine::assets::AssetRegistry registry(std::string(DURNHOLD_SOURCE_DIR) + "/content");
    static const durnhold::WorldDescription* world = [] {
        durnhold::RegisterGameAssetTypes(registry);
        return registry.Load<durnhold::WorldDescription>("World/World");
    }();
    return world;
}

// Every tier ends with its "Generated relics in" line: the time between two such lines is one tier.
class TierClock final : public engine::LogSink {
public:
    void Start() { m_Last = Clock::now(); }
    void Write(engine::Severity, std::string_view text) override
    {
        if (text.rfind("Generated relics in ", 0) != 0 && text.rfind("Error generation ", 0) != 0)
            return;
        const auto now = Clock::now();
        m_MaxMs = std::max(m_MaxMs, std::chrono::duration<double, std::milli>(now - m_Last).count());
        m_Last = now;
    }
    double MaxMs() const { return m_MaxMs; }

private:
    Clock::time_point m_Last;
    double m_MaxMs = 0.0;
};

struct Wall {
    double Ms = 0.0;
    double MaxTierMs = 0.0;
    size_t Tiers = 0, Branches = 0;
};

// One arena per thread count for the whole program, as the game keeps its pool for the whole process:
// a fresh arena per wall would time the pool's start-up too.
tbb::task_arena& Arena(int threads)
{
    static std::map<int, std::unique_ptr<tbb::task_arena>> arenas;
    auto& arena = arenas[threads];
    if (!arena)
        arena = std::make_unique<tbb::task_arena>(threads);
    return *arena;
}

Wall Generate(const durnhold::WorldDescription& world, int threads, std::uint64_t seed)
{
    auto clock = std::make_shared<TierClock>();
    engine::Logger::AddSink(clock);
    Profile profile;
    Wall wall;
    Arena(threads).execute([&] {
        clock->Start();
        const auto start = Clock::now();
        durnhold::WorldMetadata model = durnhold::WorldGenerator::Generate(world, durnhold::GenerationProfile::Of(profile), seed);
        wall.Ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        wall.Tiers = model.Tiers.size();
        for (const auto& tier : model.Tiers)
            wall.Branches += tier.Biomes.size();
        benchmark::DoNotOptimize(model);
    });
    engine::Logger::RemoveSink(clock);
    wall.MaxTierMs = clock->MaxMs();
    return wall;
}

int Cores() { return tbb::info::default_concurrency(); }

size_t EntriesPerTier(const durnhold::WorldDescription& world)
{
    size_t least = 0;
    bool first = true;
    for (const auto* tier : world.Tiers)
        if (tier) {
            least = first ? tier->Biomes.size() : std::min(least, tier->Biomes.size());
            first = false;
        }
    return least;
}

void BM_WholeWall(benchmark::State& state)
{
    const auto* world = DefaultWorld();
    if (!world) {
        state.SkipWithError("World/World did not load");
        return;
    }
    const int threads = state.range(0) > 0 ? static_cast<int>(state.range(0)) : Cores();
    std::uint64_t seed = 1;
    double total = 0.0, maxTier = 0.0;
    Wall last;
    for (auto _ : state) {
        last = Generate(*world, threads, seed++);
        total += last.Ms;
        maxTier = std::max(maxTier, last.MaxTierMs);
    }
    const double ms = state.iterations() ? total / static_cast<double>(state.iterations()) : 0.0;
    state.counters["threads"] = threads;
    state.counters["wall_ms"] = ms;
    state.counters["budget_ms"] = WallBudgetMs;
    state.counters["ratio_to_budget"] = ms / WallBudgetMs;
    state.counters["ratio_to_loading_2s"] = ms / LoadingScreenMs;
    state.counters["max_tier_ms"] = maxTier;
    state.counters["tier_budget_ms"] = TierBudgetMs;
    state.counters["tier_ratio"] = maxTier / TierBudgetMs;
    state.counters["tiers"] = static_cast<double>(last.Tiers);
    state.counters["branches"] = static_cast<double>(last.Branches);
}
BENCHMARK(BM_WholeWall)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both thread counts on the same seeds, so the ratio compares like with like.
void BM_SpeedUp(benchmark::State& state)
{
    const auto* world = DefaultWorld();
    if (!world) {
        state.SkipWithError("World/World did not load");
        return;
    }
    std::uint64_t seed = 1;
    double one = 0.0, all = 0.0;
    for (auto _ : state) {
        one += Generate(*world, 1, seed).Ms;
        all += Generate(*world, Cores(), seed).Ms;
        ++seed;
    }
    const double speedUp = all > 0.0 ? one / all : 0.0;
    const double goal = std::min<double>(Cores(), static_cast<double>(EntriesPerTier(*world))) / 2.0;
    state.counters["cores"] = Cores();
    state.counters["entries_per_tier"] = static_cast<double>(EntriesPerTier(*world));
    state.counters["one_thread_ms"] = one / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["all_cores_ms"] = all / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["speed_up"] = speedUp;
    state.counters["speed_up_goal"] = goal;
    state.counters["ratio_to_goal"] = goal > 0.0 ? speedUp / goal : 0.0;
}
BENCHMARK(BM_SpeedUp)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
