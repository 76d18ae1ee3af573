#include "game/units/health/HealthEntity.h"

#include <cmath>
#include <limits>

#include "game/core/log/Log.h"

namespace durnhold {

HealthEntity::HealthEntity(float healthMax, float healthCurrent)
    : m_Max(healthMax), m_Current(healthCurrent), m_IsAlive(healthCurrent > 0.0f)
{
    OnUpdateMaxHp.Raise();
}

HealthEntity::HealthEntity(float healthMax, float healthCurrent, float armor, bool isInstantKillable)
    : HealthEntity(healthMax, healthCurrent)
{
    m_Armor = armor;
    m_IsInstantKillable = isInstantKillable;
}

void HealthEntity::SetHealth(float healthMax, float healthCurrent)
{
    m_Max = healthMax;
    m_Current = healthCurrent;
    m_IsAlive = healthCurrent > 0.0f;
    OnUpdateMaxHp.Raise();
}

bool HealthEntity::Change(HealthChangeContext& context) { return ApplyChangeHealth(context); }

bool HealthEntity::Kill(HealthChangeContext& context)
{
    context.Delta = -m_Current;
    return ApplyChangeHealth(context);
}

void HealthEntity::Set(float healthValue, IHealthReceiver* victim)
{
    HealthChangeContext context;
    context.Victim = victim;
    context.Delta = healthValue - m_Current;
    ApplyChangeHealth(context);
}

bool HealthEntity::Refill(IHealthReceiver* victim)
{
    HealthChangeContext context;
    context.Victim = victim;
    context.Delta = m_Max;
    return ApplyChangeHealth(context);
}

bool HealthEntity::Revive(IHealthReceiver* victim, float healthPercent)
{
    m_IsAlive = true;
    HealthChangeContext context;
    context.Victim = victim;
    context.Delta = m_Max * healthPercent;
    return ApplyChangeHealth(context);
}

void HealthEntity::Resurrect()
{
    m_IsAlive = true;
    Refill(nullptr);
    OnResurrection.Raise(nullptr);
}

bool HealthEntity::ApplyChangeHealth(HealthChangeContext& context)
{
    if (!m_IsAlive || m_IsImmortal)
        return false;
    float delta = context.Delta;
    if (delta < 0.0f) {
        // Scaled as a product, so that minus infinity with no armour stays a killing blow; with Armor -1 it
        // becomes not-a-number and is refused below.
        delta *= 1.0f + m_Armor;
        if (delta > 0.0f)
            delta = 0.0f; // armour never turns damage into healing
        else if (delta < std::numeric_limits<float>::lowest())
            delta = std::numeric_limits<float>::lowest();
    }
    // A change that is not a number would leave a health that never dies: refuse it as a dead one would.
    if (std::isnan(delta)) {
        Log::e("HealthEntity refuses a change that is not a number: " + context.ToString());
        return false;
    }
    const float old = m_Current;
    float next = old + delta;
    if (next < Min())
        next = Min();
    else if (next > m_Max)
        next = m_Max;
    context.Delta = next - old;
    m_Current = next;
    if (next <= Min()) {
        m_IsAlive = false;
        OnDeath.Raise(context);
        return true;
    }
    OnChanged.Raise(context);
    RaiseStatsChanged(m_Current, old);
    return true;
}

} // namespace durnhold
