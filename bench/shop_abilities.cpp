// The Spider's shop abilities at work among 50 enemies, in the whole game booted headless: three homing
// rockets in the air, the tesla coil firing its chains and the shock wave running its wave. A frame of their
// own work is what the hero service and the routine host run for them: the abilities' frame ticks (the rocket
// steering its three), the wave's physics step, a chain's search for its next enemy among the 50, and (in the
// second figure) three hits of the wave, each stunning an enemy.
// Budget: 30 us a frame; a frame in which nothing is created allocates nothing. The third figure is a whole
// game frame with all of it running, for scale (no budget of its own).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Lifecycle.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "game/abilities/shop/Rocket.h"
#include "game/abilities/shop/RocketAbility.h"
#include "game/abilities/shop/RocketDescription.h"
#include "game/abilities/shop/ShockWaveAbility.h"
#include "game/abilities/shop/ShockWaveAbilityDescription.h"
#include "game/abilities/shop/TeslaCoilAbility.h"
#include "game/abilities/shop/TeslaCoilAbilityDescription.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"
#include "game/hero/PlayerAbilityTable.h"
#include "game/hero/PlayerEntity.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/UnitEntity.h"
#include "game/units/UnitView.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int EnemyCount = 50;
constexpr std::size_t RocketCount = 3;
// A measure's frames, each of a frame's time for the rockets: fewer than a rocket's 8 s of steering.
constexpr int FramesPerMeasure = 300;
constexpr double BudgetUs = 30.0;

void Set(durnhold::ShopRelicElement& relic, durnhold::TalentParameterTag* tag, float value)
{
    relic.CurrentTier = 1;
    for (auto& entry : relic.Tiers.at(0)->Params)
        if (entry.Param.Parameter == tag)
            entry.Param.Value = value;
}

// The run, its 50 enemies round the Spider, and the coil and the wave started with tiers that keep them going.
struct Night {
    testsupport::TempDir data;
    std::unique_ptr<engine::ScopedCapture> quiet;
    std::unique_ptr<testsupport::HeadlessGame> game;
    durnhold::PlayerEntity* player = nullptr;
    durnhold::SpiderEntity* spider = nullptr;
    durnhold::FoeEntity* foe = nullptr;
    durnhold::TeslaCoilAbility* coil = nullptr;
    durnhold::ShockWaveAbility* wave = nullptr;
    durnhold::RocketAbility* rocket = nullptr;
    std::vector<engine::di::ITickable*> ticking;
    std::vector<engine::Ref<engine::Collider>> colliders;
    std::vector<engine::Ref<durnhold::UnitEntity>> struck;
    bool ready = false;

    Night()
    {
        engine::DataFolder::SetPath(data.Path());
        quiet = std::make_unique<engine::ScopedCapture>();
        game = std::make_unique<testsupport::HeadlessGame>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content",
                                                           [](engine::AppOptions& options) { options.seed = 4; });
        engine::Scene* run = game->StartRun();
        if (!run)
            return;
        player = &run->Context()->Resolve<durnhold::PlayerEntity>();
        spider = &run->Context()->Resolve<durnhold::SpiderEntity>();
        foe = &run->Context()->Resolve<durnhold::FoeEntity>();
        coil = player->GetAbility<durnhold::TeslaCoilAbility>();
        wave = player->GetAbility<durnhold::ShockWaveAbility>();
        rocket = player->GetAbility<durnhold::RocketAbility>();
        auto& coilData = run->Context()->Resolve<durnhold::TeslaCoilAbilityDescription>();
        auto& waveData = run->Context()->Resolve<durnhold::ShockWaveAbilityDescription>();
        auto& rocketData = run->Context()->Resolve<durnhold::RocketDescription>();
        if (!rocket || !rocketData.Relic || !coil || !wave || !coilData.Relic || !waveData.Relic || coilData.Priority.empty())
            return;
        for (std::size_t slot = 0; slot < durnhold::PlayerAbilityTable::Count; ++slot)
            if (auto* tickable = dynamic_cast<engine::di::ITickable*>(player->Ability(slot)))
                ticking.push_back(tickable);

        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-12.0f, -6.0f), y(-5.0f, 5.0f);
        const engine::Vec2 at = spider->Position();
        for (int i = 0; i < EnemyCount; ++i) {
            auto* kind = dynamic_cast<durnhold::EnemyDescription*>(coilData.Priority[static_cast<std::size_t>(i) % coilData.Priority.size()]);
            auto* unit = dynamic_cast<durnhold::UnitEntity*>(foe->CreateEnemy(kind, {at.x + x(random), at.y + y(random)}, {}, nullptr));
            if (!unit || !unit->View())
                return;
            colliders.emplace_back(unit->View()->Owner().GetComponentInChildren<engine::Collider>(true));
        }
        // Chains keep firing and the wave keeps running; their blows take no health, so the 50 stay.
        Set(*coilData.Relic, coilData.DamageTag, 0.0f);
        Set(*coilData.Relic, coilData.RicochetQuantityTag, 4.0f);
        Set(*coilData.Relic, coilData.DistanceTag, 12.0f);
        Set(*coilData.Relic, coilData.WorkingTimeTag, 1e6f);
        Set(*coilData.Relic, coilData.CooldownBetweenShotTag, 0.5f);
        Set(*waveData.Relic, waveData.LifeTimeTag, 1e6f);
        Set(*waveData.Relic, waveData.StunTimeTag, 0.0f);
        Set(*waveData.Relic, waveData.MinimalDamageTag, 0.0f);
        Set(*waveData.Relic, waveData.MaximalDamageTag, 0.0f);
        // Slow rockets that do no harm: they steer all through the measures.
        Set(*rocketData.Relic, rocketData.SpeedTag, 0.3f);
        Set(*rocketData.Relic, rocketData.DamageTag, 0.0f);
        Set(*rocketData.Relic, rocketData.CooldownTag, 1.0f);
        if (coil->Activate() <= 0.0f || wave->Activate() <= 0.0f)
            return;
        struck.emplace_back(foe->EnemyEntities().front().get());
        ready = Launch() && foe->EnemyEntities().size() == EnemyCount && wave->IsWaving() && coil->RunningRoutines() > 0 && wave->Trigger();
    }

    std::size_t Steering() const
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < rocket->RocketCount(); ++i)
            if (durnhold::Rocket* r = rocket->RocketAt(i); r && r->IsStarted() && !r->IsExploded())
                ++n;
        return n;
    }
    // Three fresh rockets steering, once the last ones are gone: their lifetime outlasts a measure.
    bool Launch()
    {
        game->RunUntil([&] { return rocket->RocketCount() == 0; }, 600);
        for (std::size_t i = 0; i < RocketCount; ++i)
            if (rocket->Activate() <= 0.0f)
                return false;
        game->RunUntil([&] { return Steering() == RocketCount; }, 120);
        game->Frames(5);
        return Steering() == RocketCount;
    }

    // One frame of the abilities' own work; with hits, three of the wave's particles reach enemies.
    void AbilitiesFrame(int hits, int frame)
    {
        for (engine::di::ITickable* tickable : ticking)
            tickable->FrameTick();
        engine::async::Scheduler::Main().FixedStep(); // the wave's step
        benchmark::DoNotOptimize(coil->GetEnemyFromPriority(spider->Position(), struck));
        for (int i = 0; i < hits; ++i)
            if (engine::Collider* collider = colliders[static_cast<std::size_t>(frame * hits + i) % colliders.size()].Get())
                wave->OnHandleTriggerEnter(*wave->Trigger(), *collider);
    }
};

Night& TheNight()
{
    static Night night;
    return night;
}

// The night with three fresh rockets steering; none, with the measure skipped, when it did not come up.
Night* ReadyNight(benchmark::State& state)
{
    Night& night = TheNight();
    if (night.ready && night.Launch())
        return &night;
    state.SkipWithError("the run, its enemies or the abilities did not come up");
    return nullptr;
}

struct Measured {
    double totalUs = 0.0;
    unsigned long long allocations = 0;
};

// Times frame(i) for each iteration i and counts what it allocates; after(i + 1) runs between frames, outside
// the timing and the count.
template <class Frame, class After = void (*)(int)>
Measured Measure(benchmark::State& state, Frame frame, After after = [](int) {})
{
    Measured m;
    int i = 0;
    for (auto _ : state) {
        const testsupport::AllocationWindow window;
        const auto start = std::chrono::steady_clock::now();
        frame(i++);
        m.totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        m.allocations += window.Count();
        after(i);
    }
    return m;
}

// The figures every measure prints; with a budget, the budget and the ratio to it too.
void Report(benchmark::State& state, const Measured& m, double budgetUs = 0.0)
{
    const double frames = static_cast<double>(state.iterations());
    const double perFrame = frames > 0 ? m.totalUs / frames : 0.0;
    state.counters["us_per_frame"] = perFrame;
    if (budgetUs > 0.0) {
        state.counters["budget_us"] = budgetUs;
        state.counters["ratio_to_budget"] = perFrame / budgetUs;
        state.counters["enemies"] = EnemyCount;
    }
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(m.allocations) / frames : 0.0;
    state.counters["rockets_steering"] = static_cast<double>(TheNight().Steering());
}

void BM_ShopAbilitiesFrame(benchmark::State& state)
{
    Night* night = ReadyNight(state);
    if (!night)
        return;
    const Measured m = Measure(state, [&](int frame) { night->AbilitiesFrame(0, frame); });
    Report(state, m, BudgetUs);
    if (m.allocations > 0)
        state.SkipWithError("a frame in which nothing is created allocates");
}
BENCHMARK(BM_ShopAbilitiesFrame)->Iterations(FramesPerMeasure);

void BM_ShopAbilitiesFrameWithHits(benchmark::State& state)
{
    Night* night = ReadyNight(state);
    if (!night)
        return;
    const Measured m = Measure(
        state, [&](int frame) { night->AbilitiesFrame(3, frame); },
        [&](int frames) {
            // The stuns made by the hits run out in the game's next frame, outside the measure.
            state.PauseTiming();
            if (frames % 32 == 0)
                night->game->Frames(1);
            state.ResumeTiming();
        });
    Report(state, m, BudgetUs);
}
BENCHMARK(BM_ShopAbilitiesFrameWithHits)->Iterations(FramesPerMeasure);

void BM_WholeGameFrame(benchmark::State& state)
{
    Night* night = ReadyNight(state);
    if (!night)
        return;
    Report(state, Measure(state, [&](int) { night->game->Frames(1); }));
    state.counters["coil_routines"] = static_cast<double>(night->coil->RunningRoutines());
    state.counters["waving"] = night->wave->IsWaving() ? 1.0 : 0.0;
}
BENCHMARK(BM_WholeGameFrame)->Iterations(FramesPerMeasure / 2);

} // namespace

BENCHMARK_MAIN();
