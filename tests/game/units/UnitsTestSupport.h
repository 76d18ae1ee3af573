#pragma once
// Units over real scene objects: a dynamic body without gravity, a box collider, a sprite, optionally an
// animator with the hero's parameters, and a view that records what the model asks of it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/units/UnitDescription.h"
#include "game/units/UnitEntity.h"
#include "game/units/UnitView.h"

namespace unitstest {

// Records every velocity and facing the model hands the view, then does what the view does.
class RecordingView final : public durnhold::UnitView {
public:
    void SetVelocity(engine::Vec2 velocity) override
    {
        velocities.push_back(velocity);
        UnitView::SetVelocity(velocity);
    }
    void RenderMove(engine::Vec2 direction) override
    {
        renderMoves.push_back(direction);
        UnitView::RenderMove(direction);
    }

    std::vector<engine::Vec2> velocities;
    std::vector<engine::Vec2> renderMoves;
};

// An animator controller with the parameters the unit model and the hero's walk use.
inline std::unique_ptr<engine::AnimatorController> UnitController()
{
    auto controller = std::make_unique<engine::AnimatorController>();
    controller->Parameters = {{"OnHit", engine::AnimatorParameterType::Trigger},
                              {"IsAttack", engine::AnimatorParameterType::Bool},
                              {"Horizontal", engine::AnimatorParameterType::Float},
                              {"Vertical", engine::AnimatorParameterType::Float}};
    controller->States.emplace_back().Name = "Idle";
    return controller;
}

class UnitRig {
public:
    UnitRig() { physics.SetGravity({0.0f, 0.0f}); }
    ~UnitRig() { engine::Time::Reset(); }

    // The view is added last: it takes its parts from the object when it is created.
    RecordingView& MakeView(engine::Scene& scene, const std::string& name, engine::Vec2 at = {}, bool withAnimator = true)
    {
        engine::SceneObject& object = scene.CreateObject(name);
        object.SetPosition(at);
        object.AddComponent<engine::Rigidbody>(engine::BodyType::Dynamic).SetGravityScale(0.0f);
        object.AddComponent<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f});
        object.AddComponent<engine::SpriteRenderer>();
        if (withAnimator)
            object.AddComponent<engine::Animator>(controller.get());
        return object.AddComponent<RecordingView>();
    }
    std::unique_ptr<durnhold::UnitEntity> MakeUnit(engine::Scene& scene, const std::string& name, engine::Vec2 at = {})
    {
        return std::make_unique<durnhold::UnitEntity>(description, &MakeView(scene, name, at));
    }
    static RecordingView& ViewOf(durnhold::UnitEntity& unit) { return static_cast<RecordingView&>(*unit.View()); }

    engine::PhysicsWorld physics; // outlives the scenes' bodies
    std::unique_ptr<engine::AnimatorController> controller = UnitController();
    durnhold::UnitDescription description;
};

} // namespace unitstest
