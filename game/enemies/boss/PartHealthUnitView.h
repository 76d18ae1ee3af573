#pragma once
// A pain point of the boss body: the only place the body can be hurt. While shown it makes the body's health
// immortal and holds a share of it (the body's maximum over the shown points, rounded up); its own death
// takes that share off the body. Hits find it through the contact receiver on its object.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/data/Tag.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/core/health/IHealthTransmitter.h"
#include "game/units/ICollision.h"
#include "game/units/ITransform.h"
#include "game/units/health/HealthEntity.h"

namespace engine {
class Animator;
}

namespace durnhold {

class CollisionTriggerBase;
class HubContactReceiver;
class IHealthView;

class PartHealthUnitView final : public engine::Component,
                                 public engine::assets::Describable,
                                 public IHealthTransmitter,
                                 public IHealthReceiver,
                                 public ITransform,
                                 public ICollision {
public:
    DURN_DESCRIBABLE(PartHealthUnitView)

    std::string OptionalAnimation;                 // trigger fired when the part dies; blank: none
    std::string OptionalDamageAnimation = "Hit";   // trigger fired on damage; blank: none
    std::string ResetAnimationTrigger = "Reset";   // trigger fired when the boss withdraws
    AudioClipContext DamageClip;
    AudioClipContext DestroyClip;
    bool IsDisableOnOwnerDeath = false;            // hidden when the body dies
    TeamTag* m_Team = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("OptionalAnimation", OptionalAnimation);
        v("OptionalDamageAnimation", OptionalDamageAnimation);
        v("ResetAnimationTrigger", ResetAnimationTrigger);
        v("DamageClip", DamageClip);
        v("DestroyClip", DestroyClip);
        v("IsDisableOnOwnerDeath", IsDisableOnOwnerDeath);
        v("Team", m_Team);
    }

    // Recomputes the share of the body's health.
    void Refresh();
    // Plays the reset trigger.
    void Reset();
    bool IsInit() const { return m_IsInit; }
    // The parts sharing the body with this one that are shown now, this one included.
    int ActiveParts() const;

    // IHealthTransmitter, IHealthReceiver
    std::string_view Name() const override { return "PartHealthUnitView"; }
    TeamTag* Team() const override { return m_Team; }
    HealthEntity* Health() override { return &HealthInternal; }
    // ITransform, ICollision
    engine::Vec2 Position() const override;
    CollisionTriggerBase* Collision() const override;

    HealthEntity HealthInternal{100.0f, 100.0f};

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    HealthEntity* OwnerHealth() const;
    void ShareHealth();
    void Subscribe();
    void OnDamage(const HealthChangeContext& context);
    void OnOwnerDeath(const HealthChangeContext& context);
    void OnPartDeath(const HealthChangeContext& context);

    IHealthView* m_HealthView = nullptr;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<HubContactReceiver> m_Receiver;
    bool m_IsInit = false;
    bool m_Subscribed = false;
    engine::Ref<HealthEntity> m_SubscribedOwner;
    engine::ScopedConnection m_DeathConnection;
    engine::ScopedConnection m_DamageConnection;
    engine::ScopedConnection m_OwnerDeathConnection;
};

} // namespace durnhold
