#pragma once
// An explosion's damage zone: what enters its trigger on the description's layers while the zone is open is
// hurt once per entry; the zone closes after its time, the explosion goes after its lifetime or at the end
// of its animator's state tagged "Explosion". Its timers are fields counted every frame in real time.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"

namespace engine {
class Animator;
struct AnimatorStateInfo;
} // namespace engine

namespace durnhold {

class ExplosionDescription;
class FxExplosion;
class Trigger;

class Explosion : public engine::Component, public engine::assets::Describable, public ICollisionTriggerEnter {
public:
    DURN_DESCRIBABLE(Explosion)
    static constexpr const char* ExplosionTag = "Explosion";

    bool DestroyAfterAnimationComplete = false; // goes at the end of the tagged state instead of after Lifetime

    template <class V>
    void Describe(V& v)
    {
        v("DestroyAfterAnimationComplete", DestroyAfterAnimationComplete);
    }

    void Blow(const ExplosionDescription& description, float damage, float radius);
    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;

    const ExplosionDescription* Description() const { return m_Description; }
    float Damage() const { return m_Damage; }
    float Radius() const { return m_Radius; }
    bool IsZoneOpen() const { return m_ZoneOpen; }
    durnhold::FxExplosion* FxExplosion() const { return m_Fx; }

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void CloseZone();
    void Remove();
    void OnStateExit(const engine::AnimatorStateInfo& state);

    engine::Ref<Trigger> m_Trigger;
    durnhold::FxExplosion* m_Fx = nullptr;
    engine::Animator* m_Animator = nullptr;
    const ExplosionDescription* m_Description = nullptr;
    float m_Damage = 0.0f;
    float m_Radius = 0.0f;
    bool m_ZoneOpen = false;
    bool m_Live = false;
    double m_RemoveAt = -1.0;    // real time; below 0: not by time
    double m_CloseZoneAt = -1.0; // real time; below 0: open for its whole life
};

} // namespace durnhold
