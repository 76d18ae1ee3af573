// The carried gadgets on a small cave in a headless application: the frame of a radius-7 seismic wave over a
// full disc of breakable blocks, the blocks' deaths and the chunk rebuilds of the tile collider and renderer
// included (budget 3 ms); and the steady frame of 3 bombs waiting in their hatches, 2 dock stations switched on
// and serving the hero, 2 seismic generators switched on between waves and 10 towers looking for enemies in
// daylight: their views' per-frame work, their lifetime steps and the towers' attack tries (budget 20 us, no
// heap allocation). Each figure is printed with its budget and
// ratio_to_budget.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <fstream>
#include <memory>
#include <vector>

#include "bench/BenchCave.h"
#include "bench/ProcessorTime.h"
#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "game/abilities/gadgets/BombDescription.h"
#include "game/abilities/gadgets/BombEntity.h"
#include "game/abilities/gadgets/BombView.h"
#include "game/abilities/gadgets/DocStation.h"
#include "game/abilities/gadgets/DocStationDescription.h"
#include "game/abilities/gadgets/DocStationEntity.h"
#include "game/abilities/gadgets/SeismicGenerator.h"
#include "game/abilities/gadgets/SeismicGeneratorDescription.h"
#include "game/abilities/gadgets/SeismicGeneratorEntity.h"
#include "game/abilities/gadgets/SeismicWave.h"
#include "game/abilities/replicators/ITurretReplicatorTargets.h"
#include "game/abilities/replicators/TurretReplicator.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/hero/PlayerAbilityTable.h"
#include "game/hero/PlayerEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "tests/support/AllocationCounter.h"

namespace {

// The wave benchmark builds a new cave for each iteration, because a strike uses up the blocks,
// and measures the strike together with the cave step after it. The steady benchmark builds one
// cave and one set of gadgets, runs warm-up frames, and then averages the microseconds that Frame
// returns. Frame times only a part of what it runs, so the budget is compared with the counters
// and not with the library's own time column. In both, the setup order matters: templates are
// written before they are loaded, and gadgets are brought to their states before a frame is
// measured.
constexpr double WaveFrameBudgetMs = 3.0;
constexpr double SteadyFrameBudgetUs = 20.0;
constexpr int WaveRadius = 7;
constexpr int SteadyWarmUpFrames = 200;
constexpr int TowerCount = 10;

// Daylight: no enemy and no boss to shoot at.
class NoTargets final : public durnhold::ITurretReplicatorTargets {
public:
    durnhold::ITransform* NextTarget(engine::Vec2) override { return nullptr; }
    bool IsPresent(const durnhold::ITransform*) const override { return false; }
};

// Fills the cells from (0, 0) to (19, 19), 400 in all. A radius of 7 round (10.5, 10.5) reaches
// from 3.5 to 17.5 on both axes, so the whole disc falls on filled cells and its edge is not cut
// off.
void FullOfBlocks(engine::Grid& cells)
{
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            cells.Set(x, y, 4);
}

// One frame, the wave's strike at the start of it: the blocks within radius 7 of the cave's middle die, their
// loot is made, and the frame's late update rebuilds the changed chunks.
void BM_RadiusSevenWaveFrame(benchmark::State& state)
{
    // strikeCpuMs is a part of totalCpuMs and not an addition to it: both are measured from the
    // same first reading, one up to the end of the strike, the other up to the end of the step.
    double totalMs = 0.0, totalCpuMs = 0.0, strikeCpuMs = 0.0;
    double broken = 0.0;
    std::vector<engine::Vec3Int> cells;
    // The buffer lives outside the loop, so its capacity is kept from one strike to the next. A
    // disc of radius 7 covers about 3.14 * 49 = 154 cells, so a list of them fits in 512 without
    // growing during a timed strike.
    cells.reserve(512);
    for (auto _ : state) {
        // Pausing affects only the library's timer. The counters rest on the clocks read below,
        // which start after the cave is built.
        state.PauseTiming();
        auto cave = std::make_unique<benchcave::Cave>(FullOfBlocks, 1);
        const std::size_t before = cave->branch->Blocks().size();
        const engine::Vec2 middle{10.5f, 10.5f};
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpu = benchtime::CpuMs();
        durnhold::SeismicWave::Strike(cave->worldEntity.get(), cells, middle, WaveRadius, /*isStopIfUnbreakableBlock*/ false, 1000);
        strikeCpuMs += benchtime::CpuMs() - cpu;
        cave->Step();
        totalCpuMs += benchtime::CpuMs() - cpu;
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        // Must be read before the cave is released. The subtraction is unsigned and comes before
        // the cast, so it relies on the frame never leaving more blocks than there were at its
        // start.
        broken += static_cast<double>(before - cave->branch->Blocks().size());
        // Released here by hand while the timer is paused. Left to the end of the loop body, the
        // cave would be destroyed after ResumeTiming and its teardown would count as frame time.
        cave.reset();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    const double ms = frames > 0 ? totalMs / frames : 0.0;
    state.counters["ms_per_frame"] = ms;
    state.counters["budget_ms"] = WaveFrameBudgetMs;
    // A ratio of 1 is exactly on budget: a mean of 1.5 ms gives 1.5 / 3.0 = 0.5, and a value above
    // 1 is over it.
    state.counters["ratio_to_budget"] = ms / WaveFrameBudgetMs;
    // The wall clock counts the other programs of a shared machine too: the thread's processor time beside it.
    const double cpuMs = frames > 0 ? totalCpuMs / frames : 0.0;
    state.counters["cpu_ms_per_frame"] = cpuMs;
    state.counters["cpu_ratio_to_budget"] = cpuMs / WaveFrameBudgetMs;
    state.counters["strike_cpu_ms"] = frames > 0 ? strikeCpuMs / frames : 0.0; // the rest is the frame after it
    state.counters["blocks_broken"] = frames > 0 ? broken / frames : 0.0;
}
// The count is fixed because each iteration also builds and destroys a cave in paused time. A
// count chosen by the library from the measured time alone could make the real run far longer.
BENCHMARK(BM_RadiusSevenWaveFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

// Writes the templates that Gadgets loads, so it has to run before the first load. The Templates
// folder must already exist under root, since a file stream creates files but no folders. Each
// stream is a temporary that closes at the end of its statement, so the text is written out by the
// time a load reads it.
void WriteGadgetTemplates(const std::filesystem::path& root)
{
    // Shared by the bomb and the generator. It leaves the Children array open, so the text before
    // it must end in a comma, and the "]}" written after it closes first the array and then the
    // template.
    const char* zone = R"("Children": [{"Name": "SpiderZone", "Components": [{"$type": "Trigger"},
        {"$type": "CircleCollider2D", "Radius": 0.1, "IsTrigger": true}]})";
    std::ofstream(root / "Templates/Bomb.json") << R"({"$type": "Template", "Name": "Bomb", "Layer": 14, "Components": [
        {"$type": "Rigidbody2D", "BodyType": "Kinematic"}, {"$type": "CircleCollider2D", "Radius": 0.22},
        {"$type": "SpriteRenderer"}, {"$type": "HooverItem"}, {"$type": "BombView", "Trigger": "SpiderZone", "SpiderMask": 512}],)"
                                                << zone << "]}";
    // The children are spelled out here instead of taken from zone, because the station needs a
    // second one, Link. The Trigger and Link values of the component repeat the names of these
    // children, so a renamed child needs the same change there.
    std::ofstream(root / "Templates/DocStation.json") << R"({"$type": "Template", "Name": "DocStation", "Layer": 14, "Components": [
        {"$type": "Rigidbody2D", "BodyType": "Kinematic"}, {"$type": "BoxCollider2D", "Size": [0.4, 0.45]},
        {"$type": "SpriteRenderer"}, {"$type": "HooverItem"},
        {"$type": "DocStation", "Trigger": "SpiderZone", "SpiderMask": 512, "Link": "Link"}],
        "Children": [{"Name": "SpiderZone", "Components": [{"$type": "Trigger"}, {"$type": "CircleCollider2D", "Radius": 0.1, "IsTrigger": true}]},
                     {"Name": "Link", "Scale": [0.6, 1], "Components": [{"$type": "SpriteRenderer", "Size": [1, 0.08]}]}]})";
    std::ofstream(root / "Templates/SeismicGenerator.json") << R"({"$type": "Template", "Name": "SeismicGenerator", "Layer": 14, "Components": [
        {"$type": "Rigidbody2D", "BodyType": "Kinematic"}, {"$type": "BoxCollider2D", "Size": [0.45, 0.45]},
        {"$type": "SpriteRenderer"}, {"$type": "HooverItem"}, {"$type": "SeismicGenerator", "Trigger": "SpiderZone", "SpiderMask": 512}],)"
                                                            << zone << "]}";
    std::ofstream(root / "Templates/Tower.json") << R"({"$type": "Template", "Name": "Tower", "Components": [
        {"$type": "SpriteRenderer"}, {"$type": "TurretReplicator"}], "Children": [{"Name": "ShootPoint", "Position": [0, 0.5]}]})";
}

// The gadgets in their steady states, made as their abilities make them.
struct Gadgets {
    Gadgets(benchcave::Cave& cave, engine::Collider& spiderHull) : cave(cave), hull(&spiderHull)
    {
        WriteGadgetTemplates(cave.folder.path);
        player.Init([] {});
        if (durnhold::IUnitEntity* hero = player.HeroEntity())
            hero->SetPosition({3.0f, 10.5f});
        // The stations are set down at (2, 8.5) and (4, 8.5), each sqrt(1 + 4) = 2.24 from the
        // hero at (3, 10.5), so the range of 7 covers the hero from both.
        stationDescription.Range = 7.0f;
        generatorDescription.WaveCooldown = 1e6f; // between waves for the whole run
        // The bombs do not go through Free as the stations and generators do, so they stay at
        // their points, x = 1.0, 1.5 and 2.0 at y = 15.
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& point = cave.scene->CreateObject("BombPoint");
            point.SetPosition({1.0f + 0.5f * static_cast<float>(i), 15.0f});
            auto* view = engine::templates::Instantiate(*Template("Templates/Bomb"), *cave.scene, point.Position(), 0.0f, &point)
                             .GetComponent<durnhold::BombView>();
            view->Init(point, bombDescription);
            bombs.push_back(std::make_unique<durnhold::BombEntity>(bombDescription, *view, cave.worldEntity.get(), nullptr,
                                                                   std::span<engine::Collider*>(blast), cells));
        }
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject& point = cave.scene->CreateObject("StationPoint");
            point.SetPosition({5.0f, 14.0f});
            auto* view = engine::templates::Instantiate(*Template("Templates/DocStation"), *cave.scene, point.Position(), 0.0f, &point)
                             .GetComponent<durnhold::DocStation>();
            view->Init(point, stationDescription);
            stations.push_back(std::make_unique<durnhold::DocStationEntity>(*view, &player));
            stations.back()->SetParams(1e6f, stationDescription.Range);
            Free(*stations.back(), *view, {2.0f + 2.0f * static_cast<float>(i), 8.5f});
            // The hull stands at (-20, 0), away from the gadgets, so no contact would end by
            // itself; the exit is reported by hand once the station is out. Both lookups are
            // dereferenced directly, so the template must keep a SpiderZone child with a trigger
            // component.
            view->OnHandleTriggerExit(*view->Owner().FindChild("SpiderZone")->GetComponent<durnhold::CollisionTriggerBase>(), *hull);
        }
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject& point = cave.scene->CreateObject("GeneratorPoint");
            point.SetPosition({6.0f, 14.0f});
            auto* view = engine::templates::Instantiate(*Template("Templates/SeismicGenerator"), *cave.scene, point.Position(), 0.0f, &point)
                             .GetComponent<durnhold::SeismicGenerator>();
            view->Init(point, generatorDescription);
            generators.push_back(
                std::make_unique<durnhold::SeismicGeneratorEntity>(generatorDescription, *view, &cave.factory, cave.worldEntity.get(), cells));
            generators.back()->SetParams(1e6f, generatorDescription.WaveCooldown, 7.0f, 0.0f);
            Free(*generators.back(), *view, {5.0f + 1.5f * static_cast<float>(i), 6.5f});
            view->OnHandleTriggerExit(*view->Owner().FindChild("SpiderZone")->GetComponent<durnhold::CollisionTriggerBase>(), *hull);
        }
        for (int i = 0; i < TowerCount; ++i)
            towers.push_back(engine::templates::Instantiate(*Template("Templates/Tower"), *cave.scene, {1.0f + static_cast<float>(i) * 0.8f, 2.5f}, 0.0f, nullptr)
                                 .GetComponent<durnhold::TurretReplicator>());
    }
    // Callers dereference the result directly, so the path has to name one of the files written at
    // the start of the constructor.
    const engine::templates::Template* Template(const char* path) { return cave.assets.Load<engine::templates::Template>(path); }
    // The vacuum's first pull, then set down at rest in the open half.
    static void Free(durnhold::ICarriedItem& item, durnhold::CarriedGadgetView& view, engine::Vec2 at)
    {
        // PushOut has to come first: the lines after it overwrite the position, gravity scale and
        // velocity a pull may leave. With no gravity and no velocity the gadget then rests at the
        // given place.
        item.PushOut({at.x, at.y, 0.0f}, 0.001f);
        view.Owner().SetPosition(at);
        view.Ridigbody()->SetGravityScale(0.0f);
        view.Ridigbody()->SetVelocity({});
    }
    // A frame: the gadgets' per-frame work (views, then the real-time steps), timed; the rest of the frame not.
    double Frame(unsigned long long& allocations)
    {
        // Both clocks move by the same fixed step, so every frame sees equal time however long the
        // machine takes over it.
        engine::Time::BeginFrame(engine::Time::FixedDeltaTime);
        engine::Time::AdvanceRealTime(engine::Time::FixedDeltaTime);
        const testsupport::AllocationWindow window;
        const auto start = std::chrono::steady_clock::now();
        for (durnhold::TurretReplicator* tower : towers)
            tower->TryAttack(daylight);
        cave.scene->Update();
        engine::async::Scheduler::Main().Update();
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        // Read before the physics and late update below, so allocations made there are not charged
        // to the gadgets. The count is added to the caller's total, not assigned.
        allocations += window.Count();
        cave.scene->FixedUpdate();
        cave.physics.Step(engine::Time::FixedDeltaTime);
        cave.scene->LateUpdate();
        cave.scene->EndOfFrame();
        return us;
    }

    // Declared first because the initialiser of player reads cave.factory through it. For the same
    // reason heroFactory, movement and table stand before player.
    benchcave::Cave& cave;
    benchcave::StandInFactory heroFactory;
    benchcave::NoMovement movement;
    durnhold::PlayerAbilityTable table;
    durnhold::PlayerEntity player{heroFactory, movement, cave.factory, table};
    durnhold::BombDescription bombDescription;
    durnhold::DocStationDescription stationDescription;
    durnhold::SeismicGeneratorDescription generatorDescription;
    // The bombs receive a span over this array, which does not own it. Members are destroyed in
    // reverse order, so the array outlives them as long as it is declared above bombs.
    std::array<engine::Collider*, 64> blast{};
    std::vector<engine::Vec3Int> cells;
    std::vector<std::unique_ptr<durnhold::BombEntity>> bombs;
    std::vector<std::unique_ptr<durnhold::DocStationEntity>> stations;
    std::vector<std::unique_ptr<durnhold::SeismicGeneratorEntity>> generators;
    // Plain pointers to components in the cave's scene; nothing here deletes them, and they hold
    // only while the scene keeps those objects.
    std::vector<durnhold::TurretReplicator*> towers;
    NoTargets daylight;
    engine::Collider* hull;
};

void BM_SteadyGadgetsFrame(benchmark::State& state)
{
    benchcave::Cave cave;
    // The Spider's hull the gadgets leave, on the layer their mask names.
    engine::SceneObject& hullObject = cave.scene->CreateObject("Hull");
    // Layer 9 is bit 1 << 9 = 512, the SpiderMask in the templates. Change one and the other must
    // follow.
    hullObject.SetLayer(9);
    hullObject.SetPosition({-20.0f, 0.0f});
    auto& hullBox = hullObject.AddComponent<engine::BoxCollider>();
    hullBox.SetSize({0.5f, 0.5f});
    Gadgets gadgets(cave, hullBox);
    // Allocations of the warm-up frames are gathered here and dropped, so first-time buffer growth
    // does not fail the run.
    unsigned long long warm = 0;
    for (int i = 0; i < SteadyWarmUpFrames; ++i)
        gadgets.Frame(warm);
    double totalUs = 0.0;
    unsigned long long allocations = 0;
    for (auto _ : state)
        totalUs += gadgets.Frame(allocations);
    const double frames = static_cast<double>(state.iterations());
    const double us = frames > 0 ? totalUs / frames : 0.0;
    // Read back from the entities after the run as a check on the setup: both should be 2, and a
    // lower figure means that less work was measured than intended.
    int serving = 0, active = 0;
    for (const auto& s : gadgets.stations)
        serving += s->IsBuffActive() ? 1 : 0;
    for (const auto& g : gadgets.generators)
        active += g->IsActive() ? 1 : 0;
    state.counters["us_per_frame"] = us;
    state.counters["budget_us"] = SteadyFrameBudgetUs;
    state.counters["ratio_to_budget"] = us / SteadyFrameBudgetUs;
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
    state.counters["stations_serving"] = serving;
    state.counters["generators_on"] = active;
    state.counters["bombs_in_hatch"] = static_cast<double>(gadgets.bombs.size());
    state.counters["towers"] = static_cast<double>(gadgets.towers.size());
    // The test uses the total and not the mean, so a single allocation in any measured frame marks
    // the whole run as failed.
    if (allocations > 0)
        state.SkipWithError("the steady gadgets allocate on the heap");
}
BENCHMARK(BM_SteadyGadgetsFrame);

} // namespace

BENCHMARK_MAIN();
