/*
 * Pays resources into the wallet at a steady interval for each combine replicator built. Setup
 * stores the services and derives the talent modifiers, OnBuildCompleted adds one due time per
 * replicator, and Tick pays each one that has come due. The amounts are worked out at payment, so
 * a new talent already counts for the next income.
 */
#include "game/abilities/replicators/CombineReplicatorEntity.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/abilities/replicators/CombineReplicatorDescription.h"
#include "game/core/log/Log.h"

namespace durnhold {

void CombineReplicatorEntity::Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector, PlayerWalletEntity& wallet,
                                     ResourceSettings* resourceSettings)
{
    Setup(Find<CombineReplicatorDescription>(descriptions, "CombineReplicatorDescription"), &injector, &wallet, resourceSettings);
}

void CombineReplicatorEntity::Setup(CombineReplicatorDescription* description, TalentInjector* injector, PlayerWalletEntity* wallet,
                                    ResourceSettings* resourceSettings)
{
    m_Description = description;
    m_Wallet = wallet;
    m_ResourceSettings = resourceSettings;
    SetReplicatorDescription(description, injector);
    // Needs m_Description, which is set above; otherwise the modifiers would keep their defaults.
    OnParametersChanged();
}

void CombineReplicatorEntity::OnParametersChanged()
{
    if (!m_Description)
        return;
    m_ResourceIncomeModifier = ApplyParameter(m_Description->EfficiencyParam, 1.0f);
    // Talent sums are cut toward zero, so 1.9 adds 1 and 0.9 adds nothing.
    m_RareIncomeModifier = static_cast<int>(std::trunc(AccumulateParameter(m_Description->RareIncomeParam)));
    m_MaxReplicatorModifier = static_cast<int>(std::trunc(AccumulateParameter(m_Description->QuantityParam)));
    m_CostModifier = ApplyParameter(m_Description->CostParam, 1.0f);
}

int CombineReplicatorEntity::ReplicatorLimit() const
{
    return (m_Description ? m_Description->MaxReplicatorCount : 0) + m_MaxReplicatorModifier;
}

void CombineReplicatorEntity::OnBuildCompleted(engine::SceneObject&)
{
    // The first income comes a full interval after building: built at 100 with an interval of 60,
    // it is due at 160.
    m_IncomeTime.push_back(engine::Time::TimeSinceLevelLoad() + (m_Description ? m_Description->IncomeTime : 0.0f));
}

void CombineReplicatorEntity::Tick()
{
    if (!m_Description)
        return;
    const double now = engine::Time::TimeSinceLevelLoad();
    for (double& next : m_IncomeTime)
        if (next <= now) {
            // Counted from now, not from the missed time: due at 160 and seen at 160.5, the next
            // is 220.5. A long gap therefore pays once and is not made up for. Moving the time
            // before paying also means that a failed payment waits a whole interval before it is
            // tried again.
            next = now + m_Description->IncomeTime;
            PayIncome();
        }
}

void CombineReplicatorEntity::PayIncome()
{
    if (!m_Wallet)
        return;
    DraggingResourceDescription* common = m_ResourceSettings ? m_ResourceSettings->Common() : nullptr;
    if (!common) {
        Log::w("CombineReplicatorEntity: no ResourceSettings with a resource; the combine pays nothing");
        return;
    }
    // A modifier of 1.25 on an income of 5 gives 6.25, which pays 6.
    const int commonIncome = static_cast<int>(std::trunc(m_ResourceIncomeModifier * static_cast<float>(m_Description->CommonResourceIncome)));
    m_Wallet->Add(common, commonIncome, m_Description->Name);
    const int rareIncome = static_cast<int>(
        std::trunc(m_ResourceIncomeModifier * static_cast<float>(m_Description->RareResourceIncome + m_RareIncomeModifier)));
    // Tested after rounding down, so a rare income of 1 with a modifier of 0.9 pays nothing. The
    // settings cannot be null here, since the common resource came from them.
    if (rareIncome > 0)
        if (DraggingResourceDescription* rare = m_ResourceSettings->RandomRare())
            m_Wallet->Add(rare, rareIncome, m_Description->Name);
}

} // namespace durnhold
