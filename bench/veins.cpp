// Vein seeding and growth for one zone: a typical zone of the default world, a pathological one (few
// cells, many veins, a seed distance far larger than the zone) and the typical zone with a seed distance of
// thousands of cells, as a vein made in code can have (an asset is bounded when it loads). Prints
// microseconds per zone against the budget. The budget: a tier has about nine zone generations on each
// pool thread and must stay under 10 ms, so a typical zone gets 1 ms; the other two only have to stay
// bounded (5 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "game/GameAssetTypes.h"
#include "game/worldgen/settings/ZoneDescription.h"
#include "game/worldgen/veins/ClusterGeneratorVisitor.h"

namespace {

using durnhold::ClusterGeneratorVisitor;
using durnhold::LevelResourceData;
using durnhold::LevelVoidData;
using durnhold::ZoneDescription;
using engine::Vec3Int;

// The cells a zone ring takes in a branch grid: distances from the entrance between the ring's bounds.
std::vector<Vec3Int> Ring(int columns, int rows, Vec3Int enter, int minDistance, int maxDistance)
{
    std::vector<Vec3Int> cells;
    const int lo = (minDistance - 1) * (minDistance - 1), hi = (maxDistance + 1) * (maxDistance + 1);
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y) {
            const int d = (x - enter.x) * (x - enter.x) + (y - enter.y) * (y - enter.y);
            if (d >= lo && d <= hi)
                cells.emplace_back(x, y, 0);
        }
    return cells;
}

void RunZone(benchmark::State& state, const ZoneDescription& zone, const std::vector<Vec3Int>& cells, Vec3Int enter,
             double budgetMicroseconds)
{
    std::uint64_t seed = 1;
    double total = 0.0;
    size_t clusters = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ClusterGeneratorVisitor generator(enter, seed++);
        for (const LevelVoidData& vein : zone.Voids)
            generator.Prepare(cells, vein, &zone, zone.Name);
        for (const LevelResourceData& vein : zone.Resources)
            generator.Prepare(cells, vein, &zone, zone.Name);
        clusters = generator[&zone].size();
        benchmark::DoNotOptimize(clusters);
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    const double perZone = state.iterations() ? total / static_cast<double>(state.iterations()) : 0.0;
    state.counters["us_per_zone"] = perZone;
    state.counters["budget_us"] = budgetMicroseconds;
    state.counters["ratio"] = perZone / budgetMicroseconds;
    state.counters["cells"] = static_cast<double>(cells.size());
    state.counters["clusters"] = static_cast<double>(clusters);
}

const ZoneDescription* TypicalZone()
{
    static engine::assets::AssetRegistry registry(std::string(DURNHOLD_SOURCE_DIR) + "/content");
    static bool registered = (durnhold::RegisterGameAssetTypes(registry), true);
    (void)registered;
    return registry.Load<ZoneDescription>("World/Zones/Deep/Far");
}

// A branch of three large rooms: 80 columns, 42 rows, entrance at row 20.
const Vec3Int TypicalEnter{0, 20, 0};

void BM_TypicalZone(benchmark::State& state)
{
    const ZoneDescription* zone = TypicalZone();
    if (!zone) {
        state.SkipWithError("World/Zones/Deep/Far did not load");
        return;
    }
    const auto cells = Ring(80, 42, TypicalEnter, zone->MinDistanceFromEnterPoint(), zone->MaxDistanceFromEnterPoint());
    RunZone(state, *zone, cells, TypicalEnter, 1000.0);
}
BENCHMARK(BM_TypicalZone)->Unit(benchmark::kMicrosecond);

void BM_FarSeedDistanceZone(benchmark::State& state)
{
    const ZoneDescription* typical = TypicalZone();
    if (!typical) {
        state.SkipWithError("World/Zones/Deep/Far did not load");
        return;
    }
    ZoneDescription zone;
    zone.Name = typical->Name;
    zone.DistanceFromEnterPoint = typical->DistanceFromEnterPoint;
    zone.Voids = typical->Voids;
    zone.Resources = typical->Resources;
    for (auto& vein : zone.Voids)
        vein.MinimalDistanceBetweenVeins = 5000;
    for (auto& vein : zone.Resources)
        vein.MinimalDistanceBetweenVeins = 5000;
    const auto cells = Ring(80, 42, TypicalEnter, zone.MinDistanceFromEnterPoint(), zone.MaxDistanceFromEnterPoint());
    RunZone(state, zone, cells, TypicalEnter, 5000.0);
}
BENCHMARK(BM_FarSeedDistanceZone)->Unit(benchmark::kMicrosecond);

void BM_PathologicalZone(benchmark::State& state)
{
    ZoneDescription zone;
    LevelVoidData voids;
    voids.VeinsCount = 20;
    voids.MinimalDistanceBetweenVeins = 30;
    voids.CountInTheVein = {4, 12};
    LevelResourceData ore;
    ore.VeinsCount = 20;
    ore.MinimalDistanceBetweenVeins = 30;
    ore.OreQuantity = 400;
    ore.ResourcesCountInBlock = {1, 4};
    ore.CalculateCountBlocks();
    zone.Voids = {voids};
    zone.Resources = {ore};
    std::vector<Vec3Int> cells;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y)
            cells.emplace_back(10 + x, 10 + y, 0);
    RunZone(state, zone, cells, {0, 12, 0}, 5000.0);
}
BENCHMARK(BM_PathologicalZone)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
