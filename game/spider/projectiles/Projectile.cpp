/*
 * Runs one flight of a pooled projectile from launch to release. SetModifiers wipes what the last
 * flight left, so the provider and the actions have to be set after it, and StartFly follows the
 * provider because it draws the lifetime through it. From then on physics steps bend the velocity,
 * frames count the timers and trigger contacts deal the damage. Each of these paths can end in
 * Remove, which m_Flying lets through once per flight.
 */
#include "game/spider/projectiles/Projectile.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplatePool.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/contacts/Trigger.h"
#include "game/spider/attacks/ITurretInputAction.h"
#include "game/spider/projectiles/Detonator.h"
#include "game/spider/projectiles/HealthReceiverLookup.h"
#include "game/spider/projectiles/ProjectileDescription.h"
#include "game/units/health/HealthActions.h"

namespace durnhold {
namespace {
constexpr float DegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
constexpr float HitParam[] = {1.0f};

// Tells contacts of this flight from those left over from the last: a projectile launched while
// the count reads 120 ignores contacts until the count changes.
unsigned long long CurrentStep()
{
    const engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    return world ? world->StepCount() : 0;
}
} // namespace

void Projectile::OnCreated()
{
    m_Rigidbody = Owner().GetComponent<engine::Rigidbody>();
    m_Trigger.Listen(TriggerRelayLink::Find<Trigger>(Owner(), TriggerPath), this);
    m_View = Owner().GetComponentInChildren<engine::SpriteRenderer>(true);
    CreationHook();
}

void Projectile::OnDestroyed()
{
    m_Trigger.Release();
}

void Projectile::SetModifiers(const ProjectileDescription& description, float damage, int penetrationCount,
                              float gravityPower, float size)
{
    m_Description = &description;
    m_Damage = damage;
    m_PenetrateCount = penetrationCount;
    m_GravityPower = gravityPower;
    // Both are needed: a gravity power of 0 gives a straight flight whatever the description's
    // gravity.
    m_IsBalistic = description.Gravity.SqrLength() > 0.0f && gravityPower > 0.0f;
    m_IsHit = false;
    m_OnHitAction = nullptr;
    m_OnFinishAction = nullptr;
    m_ParamsProvider = nullptr;
    OnHit.Clear(); // a copy from the pool keeps no listener of its last flight
    m_LaunchStep = CurrentStep();
    if (m_View) {
        // Read at the first flight, once every renderer of the copy has taken its layer from the template.
        if (!m_SortingLayerKnown) {
            m_TemplateSortingLayer = m_View->SortingLayer();
            m_SortingLayerKnown = true;
        }
        // The last flight may have ended on the delayed layer, so each launch puts the template's
        // layer back.
        m_View->SetSortingLayer(m_TemplateSortingLayer);
    }
    if (size > 0.0f && size != 1.0f) {
        engine::SceneObject& self = Owner();
        self.SetLocalScale(self.LocalScale() * size);
        // The shapes were built at the template's scale as the copy came out.
        for (const auto& c : self.Components())
            if (auto* collider = dynamic_cast<engine::Collider*>(c.get()))
                collider->Rebuild();
    }
}

void Projectile::StartFly(engine::Vec2 direction, float speed)
{
    const float length = direction.Length();
    // Scales the direction to the speed: (3, 4) at speed 10 has length 5 and becomes (6, 8). A
    // direction too short to divide by gives a projectile that stands still.
    m_FlyDirection = length > 1e-5f ? direction * (speed / length) : engine::Vec2{};
    Turn();
    m_Flying = true;
    m_SortAt = engine::Time::RealTime() + ChangeSortOrderDelay;
    Show();
    FlightHook();
}

void Projectile::Show()
{
    const ProjectileDescription* d = m_Description;
    m_LifeRemaining = d ? d->GetLifetime(m_ParamsProvider) : 0.0;
    m_LifeNoted = engine::Time::TimeSinceLevelLoad();
    ArmLifetimeWait(engine::Time::RealTime());
}

void Projectile::ArmLifetimeWait(double realNow)
{
    // Waits in whole milliseconds of real time plus 10, then counts the game time that actually passed, so
    // a pause makes it wait again.
    const double ms = m_LifeRemaining > 0.0 ? std::floor(std::min(m_LifeRemaining, 1e9) * 1000.0) : 0.0;
    m_LifeCheckAt = realNow + ms / 1000.0 + 0.01;
}

void Projectile::Turn()
{
    // A zero velocity has no angle, so the rotation is kept while the body is still stopped.
    if (m_FlyDirection.SqrLength() > 0.0f)
        Owner().SetRotation(std::atan2(m_FlyDirection.y, m_FlyDirection.x) * DegreesPerRadian);
    if (m_Rigidbody)
        m_Rigidbody->SetVelocity(m_FlyDirection);
}

void Projectile::OnFixedUpdate()
{
    if (!m_Flying)
        return;
    if (m_IsBalistic && m_Description) {
        // Positive gravity pulls toward negative x and y: (3, 10) at power 0.5 over a 0.02 s step
        // takes (0.03, 0.1) off the velocity. Turn then passes the new velocity to the body.
        m_FlyDirection = m_FlyDirection - m_Description->Gravity * (m_GravityPower * engine::Time::FixedDeltaTime);
        Turn();
    }
    if (Owner().Position().x > 0.0f)
        Remove(); // into the wall: no finish action
}

void Projectile::OnUpdate()
{
    if (!m_Flying)
        return;
    const double realNow = engine::Time::RealTime();
    if (m_SortAt >= 0.0 && realNow >= m_SortAt) {
        m_SortAt = -1.0;
        if (m_View)
            m_View->SetSortingLayer(engine::SortingLayers::IdOf(DelayedSortingLayer));
    }
    if (m_LifeCheckAt >= 0.0 && realNow >= m_LifeCheckAt) {
        const double gameNow = engine::Time::TimeSinceLevelLoad();
        // With 3 s to live and a 1 s pause, the look at 3.01 s finds 2.01 s played and 0.99 s
        // left, so it waits about 1 s more.
        m_LifeRemaining -= gameNow - m_LifeNoted;
        m_LifeNoted = gameNow;
        if (m_LifeRemaining > 0.0) {
            ArmLifetimeWait(realNow);
            return;
        }
        m_LifeCheckAt = -1.0;
        // Runs before Remove, so the action still sees a flying projectile at its last position.
        if (ITurretInputAction* finish = m_OnFinishAction)
            finish->Handle(*this, m_ParamsProvider, {});
        Remove();
    }
}

engine::Vec2 Projectile::AttackPoint() const { return Owner().Position(); }

std::string_view Projectile::Name() const
{
    return m_Description ? std::string_view(m_Description->AssetName()) : std::string_view(Owner().Name());
}

TeamTag* Projectile::Team() const { return m_Description ? m_Description->Team : nullptr; }

void Projectile::OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision)
{
    // A copy taken again while the contacts of its last flight are being delivered hears none of them.
    if (!m_Flying || !m_Description || CurrentStep() == m_LaunchStep)
        return;
    if (&trigger != m_Trigger.Relay()) {
        HitSmth(trigger, collision);
        return;
    }
    // Tested before the layer mask, so a Detonator works on a layer the description does not list.
    if (m_Description->CanDetonate && collision.Owner().GetComponent<Detonator>()) {
        Detonate();
        return;
    }
    TryHit(collision);
}

void Projectile::TryHit(engine::Collider& collision)
{
    if (!LayerMaskExtensions::Contains(m_Description->Layer, collision)) {
        if (DestructionInAnyCollision)
            Remove();
        return;
    }
    IHealthReceiver* receiver = HealthReceiverLookup::Find(collision.Owner(), Owner().Position());
    if (!receiver) {
        OnHit.Raise(false, this);
        if (DestructionInAnyCollision && m_Flying)
            Remove();
        return;
    }
    HitReceiver(*receiver);
    // Raised last, even when the receiver was dead or the one allowed hit was already spent; the
    // projectile may have been removed by then.
    OnHit.Raise(true, this);
}

void Projectile::HitReceiver(IHealthReceiver& receiver)
{
    if ((m_IsHit && !CanMultipleDamagable) || !HealthReceiverLookup::IsAlive(&receiver))
        return;
    m_IsHit = true;
    HealthActions::Damage(this, &receiver, m_Damage, Owner().Position());
    RunHitAction();
    // A count of 2 drops to 1 and the flight goes on; the next damaging hit drops it to 0 and ends
    // it. The flag is checked because the hit action may already have ended the flight.
    if (--m_PenetrateCount <= 0 && m_Flying)
        Remove();
}

// Runs the hit action without dealing damage itself or raising OnHit. A projectile that has
// already hit something does not detonate.
void Projectile::Detonate()
{
    if (m_IsHit)
        return;
    m_IsHit = true;
    RunHitAction();
    if (m_Flying)
        Remove();
}

void Projectile::RunHitAction()
{
    if (ITurretInputAction* action = m_OnHitAction)
        action->Handle(*this, m_ParamsProvider, HitParam);
}

void Projectile::Remove()
{
    if (!m_Flying)
        return;
    // Cleared before the hook, the sound and the release, so a call that comes back here from one
    // of them stops at the check above.
    m_Flying = false;
    m_LifeCheckAt = -1.0;
    m_SortAt = -1.0;
    RemovalHook();
    if (OptionalDestroySound.Clip)
        AdvancedAudioManager::Play(OptionalDestroySound);
    // Stays last: once released, the copy may be taken for another launch.
    engine::TemplatePool::Release(Owner());
}

} // namespace durnhold
