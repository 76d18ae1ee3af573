// The hero's tools on a cave of strong blocks with 300 loose loot bodies inside the vacuum's reach: the
// drill's three-ray step (the rays, and a tick's damage shared by the blocks round every hit, every step),
// the vacuum's suction step over all the loot, and a whole physics step of the scene with Box2D. Budgets:
// 20 us, 50 us and 1 ms; no step may allocate while no block dies.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/CellGrid.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileBase.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "game/GameAssetTypes.h"
#include "game/abilities/drill/DrillDescription.h"
#include "game/abilities/drill/DrillGun.h"
#include "game/abilities/drill/UnitDrillingEntity.h"
#include "game/abilities/hoover/ResourceHooverDescription.h"
#include "game/abilities/hoover/ResourceHooverEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/ISaveRepository.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/wall/world/IPlayerEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/settings/WorldDescription.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/hero/talents/TalentTreeDescription.h"
#include "game/input/interfaces/IAimInput.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/BuildPacing.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/scrap/ScrapProvider.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "game/worldgen/settings/BiomeDescription.h"
#include "game/worldgen/settings/BiomeSpawnSettings.h"
#include "game/worldgen/settings/BlockDescription.h"
#include "game/worldgen/tiles/SiblingTileRule.h"
#include "game/hero/PlayerAbilityTable.h"
#include "game/hero/PlayerEntity.h"
#include "game/input/interfaces/IMovementInput.h"
#include "tests/game/wall/WallTestSupport.h"
#include "tests/support/AllocationCounter.h"

#include "bench/BenchCave.h"

namespace {

using benchcave::Cave;
using benchcave::NoMovement;
using benchcave::StandInFactory;

constexpr int LootCount = 300;
constexpr int WarmUpSteps = 500;

class Aim final : public durnhold::IAimInput {
public:
    engine::Event<engine::Vec2>& OnAimInput() override { return aim; }
    engine::Event<>& OnPrimaryPush() override { return push; }
    engine::Event<>& OnPrimaryRelease() override { return release; }
    engine::Event<>& OnAlternativePush() override { return altPush; }
    engine::Event<>& OnAlternativeRelease() override { return altRelease; }
    engine::Event<engine::Vec2> aim;
    engine::Event<> push, release, altPush, altRelease;
};


struct Figures {
    double totalUs = 0.0;
    unsigned long long allocations = 0;
};

void Report(benchmark::State& state, const Figures& f, double budgetUs)
{
    const double steps = static_cast<double>(state.iterations());
    const double perStep = steps > 0 ? f.totalUs / steps : 0.0;
    state.counters["us_per_step"] = perStep;
    state.counters["budget_us"] = budgetUs;
    state.counters["ratio_to_budget"] = perStep / budgetUs;
    state.counters["allocs_per_step"] = steps > 0 ? static_cast<double>(f.allocations) / steps : 0.0;
    if (f.allocations * 100 > static_cast<unsigned long long>(state.iterations()))
        state.SkipWithError("the steps allocate on the heap");
}

// The tools, the world stand-in and the loot: everything the three figures share.
struct Tools {
    explicit Tools(Cave& cave) : cave(cave)
    {
        holder = &cave.scene->CreateObject("Holder");
        holder->SetPosition({7.0f, 10.5f});
        gun = engine::templates::Instantiate(*cave.assets.Load<engine::templates::Template>("Templates/Gun"), *cave.scene, holder)
                  .GetComponent<durnhold::DrillGun>();
        drillDescription.TakingBlockHealth = 3;
        drillDescription.DrillingTickRate = 1000.0f; // a tick every step: the worst case
        drillDescription.RayLayerMask = 1u << 15;
        drillDescription.RayDistanceBase = 5.0f;
        drill.Inject(drillDescription, aim, injector, &cave.physics);
        drill.SetDrillGun(gun);
        drill.SetWorld(cave.worldEntity.get());
        drill.UpdateRayAngle(1, 15.0f);
        drill.UpdateRayAngle(2, -15.0f);
        hooverDescription.VacuumPowerCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        hooverDescription.VacuumPower = 0.001f; // the loot stays in reach for the whole run
        player.Init([] {});
        vacuum.Inject(hooverDescription, scrap, aim, nullptr);
        vacuum.InjectHero(player, player.HeroEntity());
        vacuum.SetDrillGun(gun);
        vacuum.SetWorld(cave.worldEntity.get());
        std::mt19937 random(7);
        std::uniform_real_distribution<float> spread(-3.5f, 3.5f);
        for (int i = 0; i < LootCount; ++i) {
            auto item = std::make_shared<durnhold::ResourceEntity>(&cave.ore, &cave.factory);
            // Inside the cone and the reach, ahead of the gun in the open half.
            const float x = 7.0f + 1.2f + (i % 15) * 0.12f;
            item->Generate({x, 10.5f + spread(random) * 0.2f, 0.0f});
            cave.worldEntity->LevelResources().push_back(item);
        }
    }
    void StartDrilling()
    {
        gun->SetGunDirection({1.0f, 0.0f});
        drill.StartDrilling();
    }

    Cave& cave;
    Aim aim;
    durnhold::TalentTreeDescription tree;
    durnhold::TalentInjector injector{tree};
    durnhold::DrillDescription drillDescription;
    durnhold::ResourceHooverDescription hooverDescription;
    durnhold::UnitDrillingEntity drill;
    durnhold::ScrapProvider scrap;
    StandInFactory heroFactory;
    NoMovement movement;
    durnhold::PlayerAbilityTable table;
    durnhold::PlayerEntity player{heroFactory, movement, cave.factory, table};
    durnhold::ResourceHooverEntity vacuum;
    engine::SceneObject* holder = nullptr;
    durnhold::DrillGun* gun = nullptr;
};

// The cave of hero_tools: its left half open, its right half strong blocks; the gun stands in the open part 3
// units from the blocks with 300 loot items around it.
void BM_DrillThreeRayStep(benchmark::State& state)
{
    Cave cave;
    Tools tools(cave);
    for (int i = 0; i < 5; ++i)
        cave.Step();
    tools.StartDrilling();
    for (int i = 0; i < WarmUpSteps; ++i) {
        engine::Time::BeginFrame(engine::Time::FixedDeltaTime);
        tools.drill.Drill();
    }
    std::shared_ptr<durnhold::BlockEntity> target;
    cave.branch->TryGetBlock({10, 10, 0}, target, true);
    const int healthBefore = target ? target->CurrentHealth() : 0;
    Figures f;
    for (auto _ : state) {
        engine::Time::BeginFrame(engine::Time::FixedDeltaTime);
        const testsupport::AllocationWindow window;
        const auto start = std::chrono::steady_clock::now();
        tools.drill.Drill();
        f.totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        f.allocations += window.Count();
    }
    const double steps = static_cast<double>(state.iterations());
    if (auto* ray = tools.gun->Owner().FindChild("Ray0"))
        state.counters["ray0_length"] = ray->GetComponent<engine::SpriteRenderer>()->Size().x;
    state.counters["damage_per_step_on_the_block_ahead"] = target && steps > 0 ? (healthBefore - target->CurrentHealth()) / steps : 0.0;
    Report(state, f, 20.0);
}
BENCHMARK(BM_DrillThreeRayStep);

void BM_SuctionStep(benchmark::State& state)
{
    Cave cave;
    Tools tools(cave);
    tools.gun->SetGunDirection({1.0f, 0.0f});
    tools.aim.altPush.Raise();
    for (int i = 0; i < WarmUpSteps; ++i)
        tools.vacuum.FixedTick();
    Figures f;
    for (auto _ : state) {
        const testsupport::AllocationWindow window;
        const auto start = std::chrono::steady_clock::now();
        tools.vacuum.FixedTick();
        f.totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        f.allocations += window.Count();
    }
    state.counters["loot_in_reach"] = static_cast<double>(cave.worldEntity->LevelResources().size());
    Report(state, f, 50.0);
}
BENCHMARK(BM_SuctionStep);

// The whole step of the scene while the gun sucks (the tools exclude each other, and suction is the one that
// sets 300 bodies moving): the gun's aim, the suction, the loot's bodies in Box2D's step and the contacts
// delivered.
void BM_WholePhysicsStep(benchmark::State& state)
{
    Cave cave;
    Tools tools(cave);
    tools.aim.altPush.Raise();
    const auto step = [&] {
        cave.Step();
        tools.vacuum.FixedTick();
    };
    for (int i = 0; i < WarmUpSteps; ++i)
        step();
    Figures f;
    for (auto _ : state) {
        const testsupport::AllocationWindow window;
        const auto start = std::chrono::steady_clock::now();
        step();
        f.totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        f.allocations += window.Count();
    }
    state.counters["loot_in_reach"] = static_cast<double>(cave.worldEntity->LevelResources().size());
    Report(state, f, 1000.0);
}
BENCHMARK(BM_WholePhysicsStep);

} // namespace

BENCHMARK_MAIN();
