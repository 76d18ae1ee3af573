// Shots in flight along firing lanes against targets that answer through their contact receivers: each shot
// that hits or leaves is relaunched from the pool at once, so the number in flight stays put. The figure is
// a whole physics step of the range: the shots' per-frame and per-step work, Box2D's step, the contacts
// delivered and the hits they give, and the relaunches. Budget: 1 ms per step with 500 in flight (Box2D
// alone takes about 0.65 ms of it), 0.15 ms with 100.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplatePool.h"
#include "game/GameAssetTypes.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/spider/projectiles/Projectile.h"
#include "game/spider/projectiles/ProjectileDescription.h"
#include "game/units/health/HealthEntity.h"
#include "game/wall/contacts/HubContactReceiver.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr int Lanes = 20;
constexpr int TargetLayer = 9;
constexpr int ShotLayer = 10;
constexpr int WarmUpSteps = 3000; // 60 s of play: the storage of contacts and pairs has met its peaks

class Target final : public durnhold::IHealthReceiver {
public:
    std::string_view Name() const override { return "Target"; }
    durnhold::TeamTag* Team() const override { return nullptr; }
    durnhold::HealthEntity* Health() override
    {
        if (m_Health.Current() < 1000.0f)
            m_Health.SetHealth(1e9f, 1e9f); // they stand for the whole run
        return &m_Health;
    }

private:
    durnhold::HealthEntity m_Health{1e9f, 1e9f};
};

// A folder of its own for the range's designer data, removed afterwards.
struct DataFolder {
    std::filesystem::path path;
    DataFolder()
    {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("durnhold-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(path / "Templates");
        std::filesystem::create_directories(path / "Data");
        std::ofstream(path / "Templates/Shot.json") << R"({"$type": "Template", "Layer": 10, "Components": [
            {"$type": "Rigidbody2D", "BodyType": "Dynamic", "GravityScale": 0},
            {"$type": "CircleCollider2D", "Radius": 0.1, "IsTrigger": true},
            {"$type": "Trigger"}, {"$type": "Projectile"}]})";
        // Speed 30 along 30 units of lane, a lifetime that outlasts the flight, a small spread along the lane.
        std::ofstream(path / "Data/Shot.json") << R"({"$type": "ProjectileDescription", "Prefab": "Templates/Shot",
            "Speed": [25, 35], "Spreading": 1, "Lifetime": 3, "Layer": 512, "Gravity": [0, 0], "Penetration": 1})";
    }
    ~DataFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_ProjectilesStep(benchmark::State& state)
{
    const int inFlight = static_cast<int>(state.range(0));
    const double budgetMs = inFlight >= 500 ? 1.0 : 0.15;
    engine::Time::Reset();
    engine::ScopedCapture quiet;
    DataFolder folder;
    engine::assets::AssetRegistry assets(folder.path);
    durnhold::RegisterGameAssetTypes(assets);
    auto* description = assets.Load<durnhold::ProjectileDescription>("Data/Shot");
    if (!description || !description->Prefab) {
        state.SkipWithError("the range's designer data did not load");
        return;
    }
    {
        engine::PhysicsWorld physics;
        physics.SetGravity({0.0f, 0.0f});
        physics.IgnoreLayerCollision(ShotLayer, ShotLayer);
        auto scene = std::make_unique<engine::Scene>("Game", 3);

        std::vector<std::unique_ptr<Target>> targets;
        for (int lane = 0; lane < Lanes; ++lane) {
            targets.push_back(std::make_unique<Target>());
            Target* target = targets.back().get();
            auto& o = scene->CreateObject("Target");
            o.SetLayer(TargetLayer);
            o.SetPosition({-4.0f, lane * 2.0f});
            o.AddComponent<engine::BoxCollider>(engine::Vec2{1.0f, 1.5f});
            o.AddComponent<durnhold::HubContactReceiver>().Init([target](engine::Vec2) { return target; });
        }
        scene->Pools().For(*description->Prefab).Reserve(static_cast<std::size_t>(inFlight));

        std::vector<durnhold::Projectile*> shots(static_cast<std::size_t>(inFlight), nullptr);
        std::size_t next = 0;
        const auto launch = [&](std::size_t i) {
            const int lane = static_cast<int>(next++ % Lanes);
            // Spread along the lane, so a step sees shots at every distance.
            const float x = -34.0f + static_cast<float>((next * 7) % 29);
            shots[i] = description->Launch(*scene, {x, lane * 2.0f}, {1.0f, 0.0f}, 1.0f);
        };
        double physicsMs = 0.0; // the world's step with its contact delivery (and the hits it gives)
        const auto step = [&] {
            engine::Time::BeginFrame(engine::Time::FixedDeltaTime);
            engine::Time::AdvanceRealTime(engine::Time::FixedDeltaTime);
            scene->Update();
            scene->FixedUpdate();
            const auto physicsStart = std::chrono::steady_clock::now();
            physics.Step(engine::Time::FixedDeltaTime);
            physicsMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - physicsStart).count();
            scene->LateUpdate();
            scene->EndOfFrame();
            // Every slot that landed is let go first: a relaunch may take any copy that came back.
            for (durnhold::Projectile*& shot : shots)
                if (shot && !shot->IsFlying())
                    shot = nullptr;
            for (std::size_t i = 0; i < shots.size(); ++i)
                if (!shots[i])
                    launch(i);
        };
        for (int i = 0; i < WarmUpSteps; ++i)
            step();

        double totalMs = 0.0;
        physicsMs = 0.0;
        unsigned long long allocations = 0;
        const std::size_t launchedBefore = next;
        for (auto _ : state) {
            const testsupport::AllocationWindow window;
            const auto start = std::chrono::steady_clock::now();
            step();
            totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            allocations += window.Count();
        }
        const double steps = static_cast<double>(state.iterations());
        const double perStep = steps > 0 ? totalMs / steps : 0.0;
        const std::size_t flying =
            scene->Pools().For(*description->Prefab).Size() - scene->Pools().For(*description->Prefab).Available();
        state.counters["ms_per_step"] = perStep;
        state.counters["budget_ms"] = budgetMs;
        state.counters["ratio"] = perStep / budgetMs;
        state.counters["ratio_to_budget"] = perStep / budgetMs;
        state.counters["physics_ms_per_step"] = steps > 0 ? physicsMs / steps : 0.0;
        state.counters["allocs_per_step"] = steps > 0 ? static_cast<double>(allocations) / steps : 0.0;
        state.counters["relaunches_per_step"] = steps > 0 ? static_cast<double>(next - launchedBefore) / steps : 0.0;
        state.counters["in_flight"] = static_cast<double>(flying);
        // A storage meeting a new peak of contacts grows once in a while; a step that allocates as a rule fails.
        if (allocations * 100 > static_cast<unsigned long long>(state.iterations()))
            state.SkipWithError("steps of the range allocate on the heap");
        scene.reset(); // the scene's colliders leave the living world
    }
    engine::Time::Reset();
}
BENCHMARK(BM_ProjectilesStep)->ArgName("in_flight")->Arg(500)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
