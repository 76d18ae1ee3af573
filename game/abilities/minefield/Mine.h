#pragma once
// One mine: thrown from the Spider in an arc onto the wall face, it lands, plays its deploy and is armed once
// the deploy state ends; a live unit touching it then sets it off after a delay of real time. Its blast is
// the minefield's work; the mine shows it and goes when its detonation state ends. A silent detonation (the
// wave's end) plays the same look without a blast.
#include <functional>
#include <stop_token>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/core/components/IStateMachineExitReceiver.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"

namespace engine {
class Animator;
class SceneObject;
class SpriteRenderer;
} // namespace engine

namespace durnhold {

class InjectedCreatingPrefabsFactory;
class MinefieldDescription;
class Trigger;

class Mine final : public engine::Component,
                   public engine::assets::Describable,
                   public ICollisionTriggerEnter,
                   public IStateMachineExitReceiver {
public:
    DURN_DESCRIBABLE(Mine)

    static constexpr const char* DeployAnimatorTrigger = "OnDeploy";
    static constexpr const char* DetonateAnimatorTrigger = "OnDetonate";
    static constexpr const char* DeployAnimationTag = "Deploy";
    static constexpr const char* DetonateAnimationTag = "Detonation";
    static constexpr float BulgeX = 2.0f; // units the arc swings out from the wall at mid-height

    std::string DetonationTriggerPath = "Trigger"; // child with the contact relay and its circle collider
    std::string DetonationFxPath = "Fx";           // child whose sprite shows the blast

    template <class V>
    void Describe(V& v)
    {
        v("DetonationTrigger", DetonationTriggerPath);
        v("DetonationFx", DetonationFxPath);
    }

    // A mine from the description's template, at the top level of the factory's scene, with its stats set.
    // None (logged) without a template holding a Mine.
    static Mine* CreateMine(const MinefieldDescription& description, InjectedCreatingPrefabsFactory& factory);
    // The contact zone's radius and the delay from contact to blast (s of real time); the zone stays hidden.
    void SetStat(float triggerRadius, float explosionDelay);
    // Flies from start to the landing point over time s of scaled time along a curve bulging away from the
    // wall; lands at once when time is 0 or less. onDeployCallback runs on landing.
    void Throw(engine::Vec2 startPosition, engine::Vec2 finalPosition, float time, std::function<void()> onDeployCallback);
    void Deploy();
    // Starts the delay, then the detonation look; unless silent, OnDetonated is raised. Once per mine.
    void Detonate(bool isSilent);
    // The blast's look, its width the reach, from the next frame on.
    void RenderExplosion(float explosionDistance);

    engine::Vec2 DeployPosition() const { return m_DeployPosition; }
    void SetDeployPosition(engine::Vec2 position) { m_DeployPosition = position; }
    engine::Vec2 Position() const;
    bool IsDetonationStarted() const { return m_IsDetonationStarted; }
    bool IsFlying() const { return m_IsFlying; }
    bool IsArmed() const;
    Trigger* DetonationTrigger() const;

    engine::Event<Mine&> OnDetonated;

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    void OnAnimatorExitState(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Land();
    void PlaceOnCurve(float u);
    engine::async::Task<void> DetonateAfter(bool isSilent);
    engine::SceneObject* TriggerObject() const;
    engine::SceneObject* FxObject() const;
    void Remove();

    engine::Animator* m_Animator = nullptr;
    engine::Ref<Trigger> m_Trigger;
    std::stop_source m_DetonationDelayToken{std::nostopstate};
    engine::async::Task<void> m_Detonation;
    std::function<void()> m_OnDeployCallback;
    float m_ExplosionDelay = 0.25f;
    bool m_IsDetonationStarted = false;
    engine::Vec2 m_DeployPosition;
    engine::Vec2 m_Start;
    float m_FlightTime = 0.0f;
    float m_Time = 0.0f;
    bool m_IsFlying = false;
    float m_PendingFxWidth = -1.0f; // applied at the next frame
};

} // namespace durnhold
