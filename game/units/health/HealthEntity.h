#pragma once
// The health of one damageable thing (a unit, the Spider's hull or shield, the boss body, a pain point),
// owned by that thing and held by others through a Ref. Every change passes one rule: damage is scaled by
// armour, the result is clamped, the change actually applied is written back into the record, and either
// OnDeath or OnChanged (then OnStatsChanged) is raised. A dead or immortal health refuses every change.
// Nothing else holds a health value: hulls, shields, units and the boss change theirs only through these
// operations and SetHealth. Main thread only; subscribers run inside the call that asked for the change.
#include "engine/core/Event.h"
#include "game/core/camera/ICameraTargets.h"
#include "game/core/health/HealthChangeContext.h"
#include "game/units/health/StatsEntity.h"

namespace durnhold {

class IHealthReceiver;

class HealthEntity final : public StatsEntity, public IHealthChangeSource {
public:
    HealthEntity(float healthMax, float healthCurrent);
    HealthEntity(float healthMax, float healthCurrent, float armor, bool isInstantKillable);

    float Current() const override { return m_Current; }
    float Min() const override { return 0.0f; }
    float Max() const override { return m_Max; }
    float Delta() const override { return m_Max - Min(); }

    bool IsAlive() const { return m_IsAlive; }
    // Whether an instant-kill weapon may kill it outright; the rule itself does not read it.
    bool IsInstantKillable() const { return m_IsInstantKillable; }
    // A negative change is multiplied by (1 + Armor).
    float Armor() const { return m_Armor; }
    void SetArmor(float armor) { m_Armor = armor; }
    void AddArmor(float armorDelta) { m_Armor += armorDelta; }
    // While set the rule refuses every change; independent of alive.
    bool IsImmortal() const { return m_IsImmortal; }
    void SetImmortal(bool isImmortal) { m_IsImmortal = isImmortal; }

    // Replaces both values wholesale: alive exactly when healthCurrent is above 0, OnUpdateMaxHp raised,
    // no change record and no other event.
    void SetHealth(float healthMax, float healthCurrent);
    // Writes the value directly: no check, no clamp, no event. Game code changes health through the rule.
    void SetCurrent(float healthValue) { m_Current = healthValue; }

    // Each passes a record to the rule and answers whether the change was applied.
    bool Change(HealthChangeContext& context);
    // The record's Delta becomes minus the current health first; armour still scales it.
    bool Kill(HealthChangeContext& context);
    // A change of (healthValue - current) for victim, with no changer.
    void Set(float healthValue, IHealthReceiver* victim);
    bool Refill(IHealthReceiver* victim);
    // Marks it alive, then heals Max x healthPercent; a percent of 0 leaves it at 0, so it dies again.
    bool Revive(IHealthReceiver* victim, float healthPercent);
    // Marks it alive, refills it and raises OnResurrection with no record.
    void Resurrect();

    engine::Event<> OnUpdateMaxHp;
    engine::Event<const HealthChangeContext&> OnDeath;
    engine::Event<const HealthChangeContext*> OnResurrection;
    // OnChanged comes from IHealthChangeSource: the camera listens to it through that interface.

private:
    bool ApplyChangeHealth(HealthChangeContext& context);

    float m_Max;
    float m_Current;
    float m_Armor = 0.0f;
    bool m_IsAlive;
    bool m_IsInstantKillable = false;
    bool m_IsImmortal = false;
};

} // namespace durnhold
