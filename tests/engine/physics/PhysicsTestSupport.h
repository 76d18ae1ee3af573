#pragma once
// A small world for physics tests: a scene, a world without gravity, and a component that writes down every
// contact hook it hears as "<object> <hook> <other object>".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace physicstest {

using Log = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    explicit Recorder(Log& log) : m_Log(log) {}

    std::function<void(engine::Collider&)> onTriggerEnter;
    std::function<void(const engine::Collision&)> onCollisionEnter;
    std::vector<engine::Collision> collisions; // copies of what OnCollisionEnter received

protected:
    void OnTriggerEnter(engine::Collider& other) override
    {
        Write("trigger-enter", other);
        if (onTriggerEnter)
            onTriggerEnter(other);
    }
    void OnTriggerExit(engine::Collider& other) override { Write("trigger-exit", other); }
    void OnCollisionEnter(const engine::Collision& c) override
    {
        Write("collision-enter", *c.collider);
        collisions.push_back(c);
        if (onCollisionEnter)
            onCollisionEnter(c);
    }
    void OnCollisionExit(const engine::Collision& c) override { Write("collision-exit", *c.collider); }

private:
    void Write(const char* hook, engine::Collider& other) { m_Log.push_back(Owner().Name() + " " + hook + " " + other.Owner().Name()); }
    Log& m_Log;
};

struct World {
    engine::PhysicsWorld physics; // before the scene, so the scene's colliders leave a living world
    engine::Scene scene{"Physics", 0};
    Log log;

    World() { physics.SetGravity({0.0f, 0.0f}); }

    // A box object; no body type means a collider alone, which gets a static body of its own.
    engine::SceneObject& Box(const std::string& name, engine::Vec2 at, std::optional<engine::BodyType> body = {},
                             bool trigger = false, engine::Vec2 size = {1.0f, 1.0f}, bool record = true)
    {
        auto& o = scene.CreateObject(name);
        o.SetPosition(at);
        if (record)
            o.AddComponent<Recorder>(log);
        if (body)
            o.AddComponent<engine::Rigidbody>(*body);
        o.AddComponent<engine::BoxCollider>(size).SetIsTrigger(trigger);
        return o;
    }

    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            physics.Step(engine::Time::FixedDeltaTime);
    }

    Log Take()
    {
        Log out;
        out.swap(log);
        return out;
    }
};

} // namespace physicstest
