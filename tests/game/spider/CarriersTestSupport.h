#pragma once
// A small firing range for the damage carriers: a scene and a physics world stepped by hand, designer data
// written into a temporary folder, and targets that answer through their contact receivers with a health of
// their own.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "game/GameAssetTypes.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/units/health/HealthEntity.h"
#include "game/wall/contacts/HubContactReceiver.h"
#include "tests/support/TempDir.h"

namespace carrierstest {

constexpr int TargetLayer = 9;
constexpr int ShotLayer = 10;

class Target final : public durnhold::IHealthReceiver {
public:
    Target(std::string name, float health, bool instantKillable = false)
        : m_Name(std::move(name)), m_Health(health, health, 0.0f, instantKillable)
    {
    }
    std::string_view Name() const override { return m_Name; }
    durnhold::TeamTag* Team() const override { return nullptr; }
    durnhold::HealthEntity* Health() override { return &m_Health; }
    float Lost() const { return m_Health.Max() - m_Health.Current(); }

private:
    std::string m_Name;
    durnhold::HealthEntity m_Health;
};

class Range {
public:
    // Designer data from the temporary folder, or from the given one (the game's content).
    explicit Range(const std::filesystem::path& root = {}) : assets(root.empty() ? dir.Path() : root)
    {
        engine::Time::Reset();
        durnhold::RegisterGameAssetTypes(assets);
        physics.SetGravity({0.0f, 0.0f});
        physics.IgnoreLayerCollision(ShotLayer, ShotLayer);
    }

    template <class T>
    T* Load(const std::string& path, const std::string& json)
    {
        dir.Write(path + ".json", json);
        return assets.Load<T>(path);
    }

    // A target at a point with a box of the given size, answering with its own health.
    Target& AddTarget(const std::string& name, engine::Vec2 at, float health, bool instantKillable = false,
                      engine::Vec2 size = {0.5f, 0.5f}, int layer = TargetLayer)
    {
        targets.push_back(std::make_unique<Target>(name, health, instantKillable));
        Target* target = targets.back().get();
        auto& o = scene.CreateObject(name);
        o.SetLayer(layer);
        o.SetPosition(at);
        o.AddComponent<engine::BoxCollider>(size);
        o.AddComponent<durnhold::HubContactReceiver>().Init([target](engine::Vec3) { return target; });
        return *target;
    }

    // One frame of dt seconds (real time advancing with it), with one physics step when due.
    void Frame(float dt = engine::Time::FixedDeltaTime)
    {
        engine::Time::BeginFrame(dt);
        engine::Time::AdvanceRealTime(dt);
        scene.Update();
        if (engine::Time::TimeScale() > 0.0f) {
            scene.FixedUpdate();
            physics.Step(engine::Time::FixedDeltaTime);
        }
        scene.LateUpdate();
        scene.EndOfFrame();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    static engine::AppOptions HeadlessOptions()
    {
        engine::AppOptions options;
        options.headless = true;
        return options;
    }
    static engine::Scene& ActiveScene(engine::Application& app)
    {
        engine::Scene& scene = app.Scenes().CreateScene("Game", 3);
        app.Scenes().SetActive(scene);
        return scene;
    }

    size_t Errors() const { return log->CountSeverity(engine::Severity::Error); }
    size_t Warnings() const { return log->CountSeverity(engine::Severity::Warning); }

    testsupport::TempDir dir;
    engine::ScopedCapture log;
    engine::assets::AssetRegistry assets;
    engine::PhysicsWorld physics; // before the application, so the scene's colliders leave a living world
    // Never started: it only serves the active scene that launches without a scene of their own go to.
    engine::Application app{HeadlessOptions()};
    engine::Scene& scene = ActiveScene(app);
    std::vector<std::unique_ptr<Target>> targets;
};

// A shot template: a body without Box2D's gravity and a small trigger on the shots' layer.
inline std::string ShotTemplate(bool canMultipleDamagable, bool destructionInAnyCollision = false)
{
    return std::string(R"({"$type": "Template", "Layer": 10, "Components": [
        {"$type": "Rigidbody2D", "BodyType": "Dynamic", "GravityScale": 0},
        {"$type": "CircleCollider2D", "Radius": 0.1, "IsTrigger": true},
        {"$type": "Trigger"},
        {"$type": "Projectile", "CanMultipleDamagable": )") +
           (canMultipleDamagable ? "true" : "false") + R"(, "DestructionInAnyCollision": )" +
           (destructionInAnyCollision ? "true" : "false") + "}]}";
}

} // namespace carrierstest
