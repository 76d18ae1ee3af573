/*
 * Heals the Spider on a separate timer for each built replicator. Setup ties the kind to its
 * settings, OnParametersChanged caches the talent-adjusted values, a finished build adds a due
 * time, and Tick turns due times into calls of Repair. Without settings or a Spider nothing is
 * healed.
 */
#include "game/abilities/replicators/RepairReplicatorEntity.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/abilities/replicators/RepairReplicatorDescription.h"
#include "game/core/health/HealthChangeContext.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {

void RepairReplicatorEntity::Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector)
{
    Setup(Find<RepairReplicatorDescription>(descriptions, "RepairReplicatorDescription"), &injector);
}

void RepairReplicatorEntity::Setup(RepairReplicatorDescription* description, TalentInjector* injector)
{
    m_Description = description;
    SetReplicatorDescription(description, injector);
    // Called directly so the cached values match this description at once.
    OnParametersChanged();
}

void RepairReplicatorEntity::OnParametersChanged()
{
    if (!m_Description)
        return;
    m_RepairEfficiency = ApplyParameter(m_Description->EfficiencyParam, 1.0f);
    // Fractions are cut, not rounded: an accumulated 1.9 adds one replicator.
    m_MaxReplicatorModifier = static_cast<int>(std::trunc(AccumulateParameter(m_Description->QuantityParam)));
    m_CostModifier = ApplyParameter(m_Description->CostParam, 1.0f);
}

int RepairReplicatorEntity::ReplicatorLimit() const
{
    return (m_Description ? m_Description->MaxReplicatorCount : 0) + m_MaxReplicatorModifier;
}

void RepairReplicatorEntity::OnBuildCompleted(engine::SceneObject&)
{
    m_RepairTime.push_back(engine::Time::TimeSinceLevelLoad() + (m_Description ? m_Description->RepairDelay : 0.0f));
}

void RepairReplicatorEntity::Tick()
{
    if (!m_Description)
        return;
    const double now = engine::Time::TimeSinceLevelLoad();
    for (double& next : m_RepairTime)
        if (next <= now) {
            // Counted from now, not from the missed due time: due at 30 but ticked at 30.4, the
            // next repair is at 60.4. A long gap thus gives one repair, not a backlog.
            next = now + m_Description->RepairDelay;
            Repair();
        }
}

void RepairReplicatorEntity::Repair()
{
    if (!m_Spider)
        return;
    // Translated at the first repair and then kept.
    if (m_Name.empty())
        m_Name = m_Description->Name.GetTranslation();
    HealthChangeContext context;
    context.Changer = this;
    context.Victim = m_Spider;
    // An efficiency of 1.2 with a RepairValue of 5 heals 6.
    context.Delta = m_RepairEfficiency * m_Description->RepairValue;
    context.Position = m_Spider->Position();
    m_Spider->HealthInternal().Change(context);
}

} // namespace durnhold
