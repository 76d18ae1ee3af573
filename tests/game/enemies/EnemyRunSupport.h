#pragma once
// Enemies on real bodies: a running headless application with a physics world, a roster that makes enemies
// from a small template (a dynamic body, a box, a unit collider, an animator, the unit view), and a stand-in
// for the Spider's body: a static box on its own layer whose contact receiver gives a health of 100.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/templates/Template.h"
#include "game/GameAssetTypes.h"
#include "game/core/health/IContactHealthReceiverHandler.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"
#include "game/enemies/ai/AiBehaviour.h"
#include "game/enemies/ai/EnemyAi.h"
#include "game/enemies/waves/EnemyWaveSettings.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthEntity.h"
#include "game/units/points/Waypoint.h"
#include "game/units/points/WaypointData.h"
#include "tests/game/core/audio/AudioTestSupport.h"
#include "tests/support/TempDir.h"

namespace enemiestest {

inline constexpr int SpiderLayer = 9;
inline constexpr engine::LayerMask SpiderMask = engine::LayerMask{1} << SpiderLayer;

// Something with a health that contacts reach through a receiver.
class TargetHealth final : public durnhold::IHealthReceiver {
public:
    explicit TargetHealth(float health) : health(health, health) {}
    std::string_view Name() const override { return "Spider"; }
    durnhold::TeamTag* Team() const override { return nullptr; }
    durnhold::HealthEntity* Health() override { return &health; }
    durnhold::HealthEntity health;
};

// The contact receiver of the stand-in body.
class TestReceiver final : public engine::Component, public durnhold::IContactHealthReceiverHandler {
public:
    durnhold::IHealthReceiver* GetReceiver(engine::Vec3 position) override
    {
        asked.push_back({position.x, position.y});
        return receiver;
    }
    durnhold::IHealthReceiver* receiver = nullptr;
    std::vector<engine::Vec2> asked;
};

// Constructed before the application, so the world outlives the scenes' bodies.
struct PhysicsFirst {
    PhysicsFirst() { physics.SetGravity({0.0f, 0.0f}); }
    engine::PhysicsWorld physics;
};

class EnemyRunTest : public ::testing::Test, public PhysicsFirst, public audiotest::AudioFixture {
protected:
    EnemyRunTest() : scene(App().Scenes().CreateScene("Run", 3)), registry(Folder().Path())
    {
        physics.AttachTo(App());
        MakeManager();
        durnhold::RegisterGameAssetTypes(registry);
        kind.UnitPrefab = registry.Load<engine::templates::Template>("Templates/Enemy");
        kind.AiBehaviour = &behaviour;
        kind.Health = 30;
        kind.Damage = {4, 6};
        behaviour.IsCycle = false;
        roster.SetWaveSettings(&waves);
        roster.Init([] {});
    }
    ~EnemyRunTest() override
    {
        roster.CleanUp(/*isSilent*/ true, /*isForce*/ false);
        for (int i = 0; i < 3; ++i)
            RunFrame();
        physics.Detach();
    }

    static testsupport::TempDir& Folder()
    {
        static testsupport::TempDir folder;
        static const bool written = [] {
            folder.Write("Animations/Enemy.json", R"({"$type": "AnimatorController",
                "Parameters": [{"Name": "Death", "Type": "Bool"}, {"Name": "Landing", "Type": "Bool"},
                               {"Name": "Kamikaze", "Type": "Trigger"}],
                "States": [{"Name": "Idle"}]})");
            folder.Write("Templates/Enemy.json", R"({"$type": "Template", "Name": "Enemy", "Layer": 8, "Components": [
                {"$type": "Rigidbody2D", "BodyType": "Dynamic", "GravityScale": 0, "FixedRotation": true},
                {"$type": "BoxCollider2D", "Size": [1, 1]},
                {"$type": "UnitViewCollider"},
                {"$type": "Animator", "Controller": "Animations/Enemy"},
                {"$type": "UnitView"}]})");
            return true;
        }();
        (void)written;
        return folder;
    }

    // One frame of the run: the application's frame (clocks, routines, physics, contacts), then the roster's
    // tick, which the session's tick gives it in the game.
    void RunFrame()
    {
        App().RunFrame();
        roster.Tick();
    }
    void RunFrames(int count)
    {
        for (int i = 0; i < count; ++i)
            RunFrame();
    }
    template <class Done>
    int FramesUntil(Done done, int limit = 2000)
    {
        int frames = 0;
        while (!done() && frames < limit) {
            RunFrame();
            ++frames;
        }
        return frames;
    }

    durnhold::UnitEntity& Enemy(engine::Vec2 at)
    {
        auto* unit = dynamic_cast<durnhold::UnitEntity*>(roster.CreateEnemy(&kind, at, {}, nullptr));
        EXPECT_NE(unit, nullptr);
        return *unit;
    }
    durnhold::AiContext& ContextOf(durnhold::IUnitEntity& unit)
    {
        for (const auto& ai : roster.EnemyAIs())
            if (ai->Unit() == &unit)
                return *ai->Context();
        throw std::logic_error("no runner for the unit");
    }
    static engine::Animator& AnimatorOf(durnhold::UnitEntity& unit) { return *unit.View()->Owner().GetComponent<engine::Animator>(); }

    // The Spider's stand-in: a static box of the given size on its layer, with a receiver of 100 health.
    TestReceiver& SpiderBody(engine::Vec2 at, engine::Vec2 size = {2, 2})
    {
        engine::SceneObject& object = scene.CreateObject("Spider");
        object.SetLayer(SpiderLayer);
        object.SetPosition(at);
        object.AddComponent<engine::Rigidbody>(engine::BodyType::Static);
        object.AddComponent<engine::BoxCollider>(size);
        auto& receiver = object.AddComponent<TestReceiver>();
        receiver.receiver = &spider;
        return receiver;
    }
    durnhold::Waypoint& WaypointAt(durnhold::WaypointData& data, engine::Vec2 at)
    {
        engine::SceneObject& object = scene.CreateObject("Waypoint");
        object.SetPosition(at);
        auto& waypoint = object.AddComponent<durnhold::Waypoint>();
        waypoint.WaypointData = &data;
        return waypoint;
    }

    engine::Scene& scene;
    engine::assets::AssetRegistry registry;
    durnhold::InjectedCreatingPrefabsFactory prefabs;
    durnhold::EnemyWaveSettings waves;
    durnhold::TimeSettings timeSettings;
    durnhold::TimeEntity time{timeSettings};
    durnhold::FoeEntity roster{prefabs, &time};
    durnhold::AiBehaviour behaviour;
    durnhold::EnemyDescription kind;
    TargetHealth spider{100};
};

} // namespace enemiestest
