// The relic abilities in the whole game, headless. A night frame: four drones patrolling and firing, ten armed
// mines on the wall, the radar and the dash ticking, among 50 enemies; the figure is the abilities' own work
// in one frame (their ticks; an armed mine does nothing per frame until touched), budget 20 us, and frames in
// which nothing is created (no shot leaves, no radar marker is placed) must not allocate in that work. And one
// radar scan over 500 resource cells of the current cave branch, markers included, budget 0.3 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/abilities/dash/HeroDashDescription.h"
#include "game/abilities/dash/HeroDashEntity.h"
#include "game/abilities/drones/DroneEntity.h"
#include "game/abilities/drones/DronesAbility.h"
#include "game/abilities/drones/DronesDescription.h"
#include "game/abilities/minefield/Mine.h"
#include "game/abilities/minefield/MinefieldDescription.h"
#include "game/abilities/minefield/MinefieldEntity.h"
#include "game/abilities/radar/ResourceRadarDescription.h"
#include "game/abilities/radar/ResourceRadarEntity.h"
#include "game/abilities/radar/ResourceRadarWave.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "bench/ProcessorTime.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int EnemyCount = 50;
constexpr int DroneCount = 4;
constexpr int MineCount = 10;
constexpr double BudgetUs = 20.0;
constexpr int ScanCells = 500;
constexpr double ScanBudgetMs = 0.3;

// The run's scene, up and active.
struct Run {
    Run()
    {
        engine::DataFolder::SetPath(Dir.Path());
        Game.Boot();
        Game.Resolve<durnhold::LoadSceneEntity>().LoadSceneAsync("Game", true);
        Game.RunUntil([&] { return Game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 60 * 60 * 5);
        Scene = Game.Scenes().Find("Game");
        if (Scene)
            Game.RunUntil([&] { return Game.Scenes().Active() == Scene; }, 3000);
    }
    template <class T>
    T* Ability() const
    {
        return Scene ? Scene->Context()->Resolve<durnhold::PlayerEntity>().GetAbility<T>() : nullptr;
    }

    testsupport::TempDir Dir;
    engine::ScopedCapture Log; // the run's log lines stay out of the figures
    testsupport::HeadlessGame Game{std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content"};
    engine::Scene* Scene = nullptr;
};

class Night {
public:
    Night()
    {
        m_Run = m_Rig.Scene;
        if (!m_Run)
            return;
        m_Spider = &m_Run->Context()->Resolve<durnhold::SpiderEntity>();
        m_Foe = &m_Run->Context()->Resolve<durnhold::FoeEntity>();
        auto& player = m_Run->Context()->Resolve<durnhold::PlayerEntity>();
        Drones = player.GetAbility<durnhold::DronesAbility>();
        Minefield = player.GetAbility<durnhold::MinefieldEntity>();
        Dash = player.GetAbility<durnhold::HeroDashEntity>();
        Radar = player.GetAbility<durnhold::ResourceRadarEntity>();
        m_Hero = dynamic_cast<durnhold::UnitEntity*>(player.HeroEntity());
        m_RadarDescription = Radar ? dynamic_cast<durnhold::ResourceRadarDescription*>(Radar->AbilityDescription()) : nullptr;
        if (Dash && Dash->Description())
            Dash->Description()->SetIsUnlocked(true);
        if (m_RadarDescription)
            m_RadarDescription->SetIsUnlocked(true);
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
        if (!Drones || !Minefield || !Dash || !m_RadarDescription || !m_Hero || Drones->Drones().size() != DroneCount ||
            Minefield->Mines().size() != MineCount)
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
        // The dash runs again as soon as its cooldown allows, the hero pushing left.
        if (!Dash->IsActive() && Dash->CanBeUsed()) {
            m_Hero->Move({-0.001f, 0.0f});
            Dash->TryActivateAbility(0);
            m_Hero->Stop();
        }
        // The hero service's own ticks of the drones and the radar skip this frame; the dash's second tick in
        // it changes nothing.
        m_DronesDescription->Unlock = false;
        m_RadarDescription->Unlock = false;
        m_Rig.Game.Frames(1);
        m_DronesDescription->Unlock = true;
        m_RadarDescription->Unlock = true;
        const double scanned = Radar->LastTimeUsed();
        const testsupport::AllocationWindow window;
        const auto begin = std::chrono::steady_clock::now();
        Drones->Tick();
        Dash->Tick();
        Radar->Tick();
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
        if (allocations)
            *allocations = window.Count();
        if (Radar->LastTimeUsed() != scanned)
            ++Scans;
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
    durnhold::HeroDashEntity* Dash = nullptr;
    durnhold::ResourceRadarEntity* Radar = nullptr;
    long long Shots = 0;
    long long Scans = 0;

private:
    Run m_Rig;
    engine::Scene* m_Run = nullptr;
    durnhold::UnitEntity* m_Hero = nullptr;
    durnhold::ResourceRadarDescription* m_RadarDescription = nullptr;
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
        const long long scansBefore = night.Scans;
        unsigned long long allocations = 0;
        const double us = night.Frame(&allocations);
        if (night.Shots == shotsBefore && night.Scans == scansBefore) {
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
    state.counters["frames_creating"] = static_cast<double>(creatingFrames);
    state.counters["dash_active"] = night.Dash && night.Dash->IsActive() ? 1.0 : 0.0;
    state.counters["armed_mines"] = night.Minefield ? static_cast<double>(night.Minefield->Mines().size()) : 0.0;
    std::fprintf(stderr, "relic abilities frame: %.3f us of the abilities' own work (budget %.0f us, ratio_to_budget %.3f), "
                "%llu allocations in %lld frames that create nothing\n",
                frameUs, BudgetUs, frameUs / BudgetUs, quietAllocations, quietFrames);
}

// One scan of the radar over the cave branch's resource cells, made up to 500 with cells around the real
// ones; the hero stands among them, so the cells in its range are marked.
void BM_RadarScan(benchmark::State& state)
{
    Run run;
    auto* radar = run.Ability<durnhold::ResourceRadarEntity>();
    auto* description = radar ? dynamic_cast<durnhold::ResourceRadarDescription*>(radar->AbilityDescription()) : nullptr;
    durnhold::WorldEntity* world = run.Scene ? &run.Scene->Context()->Resolve<durnhold::WorldEntity>() : nullptr;
    durnhold::DungeonBranchEntity* branch = world ? world->CurrentBranch() : nullptr;
    durnhold::BiomeMetadata* model = branch ? branch->Metadata() : nullptr;
    auto* hero = run.Scene ? run.Scene->Context()->Resolve<durnhold::PlayerEntity>().HeroEntity() : nullptr;
    durnhold::ResourceMetadata* first = nullptr;
    if (model)
        for (durnhold::ZoneMetadata& zone : model->Zones)
            for (durnhold::ResourceMetadata& resource : zone.Resources)
                if (!first && resource.Count > 0 && !resource.Positions.empty())
                    first = &resource;
    if (!radar || !description || !model || !hero || !first) {
        state.SkipWithError("no radar, cave branch with resources or hero");
        return;
    }
    description->SetIsUnlocked(true);
    // The real resource cells first, then their neighbours, until 500 cells are listed.
    int cells = 0;
    for (const durnhold::ZoneMetadata& zone : model->Zones)
        for (const durnhold::ResourceMetadata& resource : zone.Resources)
            cells += resource.Count > 0 ? static_cast<int>(resource.Positions.size()) : 0;
    const std::vector<engine::Vec2Int> seeds = first->Positions;
    for (int ring = 1; cells < ScanCells && ring < 40; ++ring)
        for (const engine::Vec2Int p : seeds)
            for (const engine::Vec2Int d : {engine::Vec2Int{ring, 0}, engine::Vec2Int{-ring, 0}, engine::Vec2Int{0, ring}, engine::Vec2Int{0, -ring}})
                if (cells < ScanCells) {
                    first->Positions.push_back({p.x + d.x, p.y + d.y});
                    ++cells;
                }
    first->Count = static_cast<int>(first->Positions.size());
    const engine::Vec2Int at = seeds.front();
    const engine::Vec2 stand{static_cast<float>(at.x) + 0.5f, static_cast<float>(at.y + model->StartHeight) + 0.5f};

    double totalMs = 0.0;
    double cpuMs = 0.0;
    long long scans = 0;
    long long marked = 0;
    for (auto _ : state) {
        hero->SetPosition(stand);
        const double cpuBegin = benchtime::CpuMs();
        const auto begin = std::chrono::steady_clock::now();
        marked += radar->ShowWaves();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        cpuMs += benchtime::CpuMs() - cpuBegin;
        ++scans;
        // The markers end after their lifetime; the next scan finds the scene as the last one did.
        run.Game.Frames(static_cast<int>(radar->Lifetime() / testsupport::HeadlessGame::FrameTime) + 2);
    }
    const double ms = scans > 0 ? totalMs / static_cast<double>(scans) : 0.0;
    state.counters["scan_ms"] = ms;
    state.counters["budget_ms"] = ScanBudgetMs;
    state.counters["ratio_to_budget"] = ms / ScanBudgetMs;
    state.counters["scan_cpu_ms"] = scans > 0 ? cpuMs / static_cast<double>(scans) : 0.0; // this thread's processor time
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["marked_per_scan"] = scans > 0 ? static_cast<double>(marked) / static_cast<double>(scans) : 0.0;
    std::fprintf(stderr, "radar scan: %.4f ms over %d resource cells, %.1f marked (budget %.1f ms, ratio_to_budget %.3f)\n", ms, cells,
                 scans > 0 ? static_cast<double>(marked) / static_cast<double>(scans) : 0.0, ScanBudgetMs, ms / ScanBudgetMs);
}

} // namespace

BENCHMARK(BM_RadarScan)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_RelicAbilitiesFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

BENCHMARK_MAIN();
