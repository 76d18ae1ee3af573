// The relic abilities at night in the whole game, headless: four drones patrolling and firing and ten armed
// mines on the wall among 50 enemies. The figure is the abilities' own work in one frame (their tick; an
// armed mine does nothing per frame until touched), budget 20 us; frames in which nothing is created (no shot
// leaves) must not allocate in that work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/abilities/drones/DroneEntity.h"
#include "game/abilities/drones/DronesAbility.h"
#include "game/abilities/drones/DronesDescription.h"
#include "game/abilities/minefield/Mine.h"
#include "game/abilities/minefield/MinefieldDescription.h"
#include "game/abilities/minefield/MinefieldEntity.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int EnemyCount = 50;
constexpr int DroneCount = 4;
constexpr int MineCount = 10;
constexpr double BudgetUs = 20.0;

class Night {
public:
    Night()
    {
        engine::DataFolder::SetPath(m_Dir.Path());
        m_Game.Boot();
        m_Game.Resolve<durnhold::LoadSceneEntity>().LoadSceneAsync("Game", true);
        m_Game.RunUntil([&] { return m_Game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 60 * 60 * 5);
        m_Run = m_Game.Scenes().Find("Game");
        if (!m_Run)
            return;
        m_Game.RunUntil([&] { return m_Game.Scenes().Active() == m_Run; }, 3000);
        m_Spider = &m_Run->Context()->Resolve<durnhold::SpiderEntity>();
        m_Foe = &m_Run->Context()->Resolve<durnhold::FoeEntity>();
        auto& player = m_Run->Context()->Resolve<durnhold::PlayerEntity>();
        Drones = player.GetAbility<durnhold::DronesAbility>();
        Minefield = player.GetAbility<durnhold::MinefieldEntity>();
        m_DronesDescription = Drones ? dynamic_cast<durnhold::DronesDescription*>(Drones->AbilityDescription()) : nullptr;
        auto* mines = Minefield ? dynamic_cast<durnhold::MinefieldDescription*>(Minefield->AbilityDescription()) : nullptr;
        if (!m_DronesDescription || !mines)
            return;
        m_DronesDescription->SetIsUnlocked(true);
        for (int i = 1; i < DroneCount; ++i)
            Take(*Drones, m_DronesDescription->DroneQuantityParam, 1.0f);
        mines->SetIsUnlocked(true);
        Take(*Minefield, mines->MineCountParam, static_cast<float>(MineCount - mines->MineSpawnCount));

        // The enemies stand in the drones' reach, away from the mines, which are left armed and untouched.
        m_Foe->SetCanSpawning(true);
        auto* kind = engine::assets::AssetRegistry::Main()->Load<durnhold::EnemyDescription>("Enemies/Brute");
        const engine::Vec2 at = m_Spider->Position();
        for (int i = 0; i < EnemyCount; ++i) {
            const engine::Vec2 p{at.x - 14.0f - static_cast<float>(i % 10) * 1.5f, at.y - 3.0f + static_cast<float>(i / 10) * 1.5f};
            if (auto* unit = dynamic_cast<durnhold::UnitEntity*>(m_Foe->CreateEnemy(kind, p, {}, nullptr))) {
                unit->Health()->SetHealth(1e9f, 1e9f);
                m_Pins.push_back({engine::Ref<durnhold::IUnitEntity>(unit), p});
            }
        }
        for (const auto& drone : Drones->Drones()) {
            m_Shots.push_back(drone->OnShot.AddScoped([this] { ++Shots; }));
        }
        // The throws, the flights and the deploys.
        for (int i = 0; i < 60 * 8; ++i)
            Frame();
    }

    bool Ready() const
    {
        if (!Drones || !Minefield || Drones->Drones().size() != DroneCount || Minefield->Mines().size() != MineCount)
            return false;
        for (const auto& mine : Minefield->Mines())
            if (!mine || !mine->IsArmed())
                return false;
        return m_Foe->EnemyEntities().size() == EnemyCount;
    }

    // One game frame, the abilities' own tick taken out of it to be timed alone: answers its duration in
    // microseconds and its allocations.
    double Frame(unsigned long long* allocations = nullptr)
    {
        for (const auto& [unit, at] : m_Pins)
            if (durnhold::IUnitEntity* live = unit.Get())
                live->SetPosition(at);
        m_DronesDescription->Unlock = false; // the hero service's own tick of the drones skips this frame
        m_Game.Frames(1);
        m_DronesDescription->Unlock = true;
        const testsupport::AllocationWindow window;
        const auto begin = std::chrono::steady_clock::now();
        Drones->Tick();
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
        if (allocations)
            *allocations = window.Count();
        return us;
    }

    static void Take(durnhold::TalentContainer& container, durnhold::TalentParameterTag* tag, float value)
    {
        durnhold::TalentDescription talent;
        talent.Params.push_back({tag, value});
        container.SetTalent(talent);
    }

    durnhold::DronesAbility* Drones = nullptr;
    durnhold::MinefieldEntity* Minefield = nullptr;
    long long Shots = 0;

private:
    testsupport::TempDir m_Dir;
    engine::ScopedCapture m_Log; // the run's log lines stay out of the figures
    testsupport::HeadlessGame m_Game{std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content"};
    engine::Scene* m_Run = nullptr;
    durnhold::SpiderEntity* m_Spider = nullptr;
    durnhold::FoeEntity* m_Foe = nullptr;
    durnhold::DronesDescription* m_DronesDescription = nullptr;
    std::vector<std::pair<engine::Ref<durnhold::IUnitEntity>, engine::Vec2>> m_Pins;
    std::vector<engine::ScopedConnection> m_Shots;
};

void BM_RelicAbilitiesFrame(benchmark::State& state)
{
    Night night;
    if (!night.Ready()) {
        state.SkipWithError("the night did not come up with 4 drones, 10 armed mines and 50 enemies");
        return;
    }
    double quietUs = 0.0;
    long long quietFrames = 0;
    long long creatingFrames = 0;
    unsigned long long quietAllocations = 0;
    for (auto _ : state) {
        const long long shotsBefore = night.Shots;
        unsigned long long allocations = 0;
        const double us = night.Frame(&allocations);
        if (night.Shots == shotsBefore) {
            quietUs += us;
            quietAllocations += allocations;
            ++quietFrames;
        } else {
            ++creatingFrames;
        }
    }
    const double frameUs = quietFrames > 0 ? quietUs / static_cast<double>(quietFrames) : 0.0;
    state.counters["abilities_us"] = frameUs;
    state.counters["budget_us"] = BudgetUs;
    state.counters["ratio_to_budget"] = frameUs / BudgetUs;
    state.counters["allocations_in_quiet_frames"] = static_cast<double>(quietAllocations);
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
    state.counters["frames_with_shots"] = static_cast<double>(creatingFrames);
    state.counters["armed_mines"] = night.Minefield ? static_cast<double>(night.Minefield->Mines().size()) : 0.0;
    std::fprintf(stderr, "relic abilities frame: %.3f us of the abilities' own work (budget %.0f us, ratio_to_budget %.3f), "
                "%llu allocations in %lld frames that create nothing\n",
                frameUs, BudgetUs, frameUs / BudgetUs, quietAllocations, quietFrames);
}

} // namespace

BENCHMARK(BM_RelicAbilitiesFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

BENCHMARK_MAIN();
