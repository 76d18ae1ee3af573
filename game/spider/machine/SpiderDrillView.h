#pragma once
// The docking drill's ray on the Spider: it appears, grows a cell at a time as the drill cuts, shrinks back
// and disappears, each look waiting for the ray's animator.
#include <stop_token>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/core/components/IStateMachineExitReceiver.h"

namespace engine {
class Animator;
class SceneObject;
class SpriteRenderer;
} // namespace engine

namespace durnhold {

class SpiderDrillView final : public engine::Component, public IStateMachineExitReceiver, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SpiderDrillView)

    enum class State { Disabled = 0, Disabling = 1, Enabling = 2, Enabled = 3 };
    static constexpr double AppearBound = 3.0; // s of game time an appear animation may take at most

    std::string BodyPath = "Body";           // the child whose sprite renderer is the ray's body
    std::string TriggerEnable = "RayOn";
    std::string TriggerDisable = "RayOff";
    std::string TagEnable = "RayEnable";
    std::string TagDisable = "RayDisable";
    engine::Sprite* DrillRaySprite = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("Body", BodyPath);
        v("TriggerEnable", TriggerEnable);
        v("TriggerDisable", TriggerDisable);
        v("TagEnable", TagEnable);
        v("TagDisable", TagDisable);
        v("DrillRaySprite", DrillRaySprite);
    }

    // Shows the ray and completes once its appear animation is over (at once unless it is disabled).
    engine::async::Task<void> Enable();
    // The body's width in cells, growing into the wall from the ray's origin; its height stays.
    void SetSize(float size);
    float Size() const;
    // Shrinks the ray over time (s of real time) and lets it disappear; silent: only the state changes.
    void ResetRay(float time, bool isSilent);
    void SetDirection(engine::Vec2) {}

    State CurrentState = State::Disabled;
    void OnAnimatorExitState(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

protected:
    void OnStarted() override;

private:
    engine::async::Task<void> Shrink(float time);
    engine::SceneObject* Body() const;
    engine::SpriteRenderer* BodyRenderer() const;
    engine::Animator* Fx() const;

    engine::async::Task<void> m_Shrink;
    bool m_Started = false;
};

} // namespace durnhold
