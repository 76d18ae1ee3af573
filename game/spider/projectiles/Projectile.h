#pragma once
// A flying damage carrier: a body moved by its own velocity (Box2D's gravity does not act on it; the
// description's does when it is ballistic), with a trigger that hurts what its description's layers allow.
// It goes by its last penetration, a detonation, crossing into the wall (x > 0), a harmless contact when it
// must, or the end of its lifetime, which alone runs its finish action. Its timers are fields counted every
// frame and physics step; a copy from the pool is set up afresh by each launch.
#include <cstdint>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/TriggerRelayLink.h"
#include "game/core/health/IHealthTransmitter.h"
#include "game/spider/attacks/IAttackProvider.h"

namespace engine {
class Rigidbody;
class SpriteRenderer;
} // namespace engine

namespace durnhold {

class IHealthReceiver;
class IParamsProvider;
class ITurretInputAction;
class ProjectileDescription;
class Trigger;

class Projectile : public engine::Component,
                   public engine::assets::Describable,
                   public IAttackProvider,
                   public IHealthTransmitter,
                   public ICollisionTriggerEnter {
public:
    DURN_DESCRIBABLE(Projectile)
    static constexpr const char* DelayedSortingLayer = "Fx";

    // After a contact with an object on the layer mask: whether it had a receiver, and the projectile.
    engine::Event<bool, Projectile*> OnHit;

    float ChangeSortOrderDelay = 0.1f;      // s of real time before the picture moves to the "Fx" layer
    bool CanMultipleDamagable = false;      // may damage more than one receiver
    bool DestructionInAnyCollision = false; // also goes by contacts that deal no damage
    AudioClipContext OptionalDestroySound;  // played as it goes, when it has a clip
    // The child holding the projectile's own Trigger; empty: the root. A body on the root hears the contacts
    // of every collider below it, so a projectile with a second zone keeps each trigger on a child.
    std::string TriggerPath;

    template <class V>
    void Describe(V& v)
    {
        v("TriggerPath", TriggerPath);
        v("ChangeSortOrderDelay", ChangeSortOrderDelay);
        v("CanMultipleDamagable", CanMultipleDamagable);
        v("DestructionInAnyCollision", DestructionInAnyCollision);
        v("OptionalDestroySound", OptionalDestroySound);
    }

    // Set by a launch.
    void SetModifiers(const ProjectileDescription& description, float damage, int penetrationCount, float gravityPower,
                      float size);
    void StartFly(engine::Vec2 direction, float speed);
    void SetHitAction(ITurretInputAction* action) { m_OnHitAction = action; }
    void SetFinishAction(ITurretInputAction* action) { m_OnFinishAction = action; }
    void SetParamsProvider(IParamsProvider* provider) { m_ParamsProvider = provider; }
    // Starts the lifetime again.
    void Show();

    // IAttackProvider: the velocity, not of unit length; the position.
    engine::Vec2 AttackDirection() const override { return m_FlyDirection; }
    engine::Vec2 AttackPoint() const override;
    // IHealthTransmitter: the description's name and team.
    std::string_view Name() const override;
    TeamTag* Team() const override;

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;

    const ProjectileDescription* Description() const { return m_Description; }
    engine::Vec2 FlyDirection() const { return m_FlyDirection; }
    float Damage() const { return m_Damage; }
    float GravityPower() const { return m_GravityPower; }
    int PenetrateCount() const { return m_PenetrateCount; }
    bool IsHit() const { return m_IsHit; }
    bool IsBalistic() const { return m_IsBalistic; }
    IParamsProvider* ParamsProvider() const { return m_ParamsProvider; }
    // Between its launch and its removal.
    bool IsFlying() const { return m_Flying; }

protected:
    void OnCreated() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    // A contact on another trigger of the object.
    virtual void HitSmth(CollisionTriggerBase& trigger, engine::Collider& collision) {}
    // Extra set-up once the object exists.
    virtual void CreationHook() {}
    // Extra work as a flight starts, and as the projectile goes.
    virtual void FlightHook() {}
    virtual void RemovalHook() {}
    // Removes the projectile: back to its pool, or destroyed.
    void Remove();

    TriggerRelayLink m_Trigger;
    engine::SpriteRenderer* m_View = nullptr;

private:
    void TryHit(engine::Collider& collision);
    void HitReceiver(IHealthReceiver& receiver);
    void Detonate();
    void RunHitAction();
    void ArmLifetimeWait(double realNow);
    void Turn();

    const ProjectileDescription* m_Description = nullptr;
    engine::Rigidbody* m_Rigidbody = nullptr;
    IParamsProvider* m_ParamsProvider = nullptr;
    ITurretInputAction* m_OnHitAction = nullptr;
    ITurretInputAction* m_OnFinishAction = nullptr;
    engine::Vec2 m_FlyDirection;
    float m_Damage = 0.0f;
    float m_GravityPower = 0.0f;
    int m_PenetrateCount = 0;
    bool m_IsHit = false;
    bool m_IsBalistic = false;
    bool m_Flying = false;
    int m_TemplateSortingLayer = 0;
    bool m_SortingLayerKnown = false;
    unsigned long long m_LaunchStep = 0;
    // Lifetime: game seconds left when last noted, the game time noted, and the real time of the next look.
    double m_LifeRemaining = 0.0;
    double m_LifeNoted = 0.0;
    double m_LifeCheckAt = -1.0;
    double m_SortAt = -1.0; // real time of the move to the "Fx" layer; below 0: done or not started
};

} // namespace durnhold
