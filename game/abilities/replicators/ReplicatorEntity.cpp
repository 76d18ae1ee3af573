/*
 * Holds what the replicator kinds have in common: the link to a description, the list of built
 * replicators and the pricing derived from its length. SetReplicatorDescription has to run first;
 * until then the kind counts as locked, has no price and builds nothing.
 */
#include "game/abilities/replicators/ReplicatorEntity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/abilities/replicators/ReplicatorDescription.h"
#include "game/core/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/talents/TalentInjector.h"

namespace durnhold {

std::span<const ResouceData> ReplicatorEntity::NextCost() const
{
    if (!m_Description || m_Description->BuildCosts.empty())
        return {};
    // With three entries, the counts 0, 1 and 2 pick their own entry and a count of 5 still picks
    // entry 2. The span views the description's own list, so it must not outlive it.
    const size_t last = m_Description->BuildCosts.size() - 1;
    return m_Description->BuildCosts[std::min(static_cast<size_t>(ReplicatorCount()), last)];
}

bool ReplicatorEntity::IsUnlocked() const { return m_Description && m_Description->IsUnlocked(); }

int ReplicatorEntity::SpentAmount(int count) const
{
    // Cut toward zero: a modifier of 0.75 on a count of 5 spends 3.
    return static_cast<int>(std::trunc(static_cast<double>(ReduceCostModifier()) * count));
}

engine::SceneObject* ReplicatorEntity::Build(engine::Vec2 position, InjectedCreatingPrefabsFactory& factory)
{
    if (!m_Description || !m_Description->Prefab) {
        Log::e("ReplicatorEntity: " + (m_Description ? m_Description->AssetPath() : std::string("a kind without a description"))
               + ": field 'Prefab': missing, nothing is built");
        return nullptr;
    }
    engine::SceneObject* built = factory.Instantiate(*m_Description->Prefab, position, 0.0f);
    if (!built)
        return nullptr;
    // Stored before the hook runs, so OnBuildCompleted already sees the new replicator in
    // ReplicatorCount.
    m_Replicators.emplace_back(built);
    OnBuildCompleted(*built);
    return built;
}

void ReplicatorEntity::SetReplicatorDescription(ReplicatorDescription* description, TalentInjector* injector)
{
    m_Description = description;
    m_Injector = injector;
    SetAbilityDescription(description);
    if (description)
        m_UnlockConnection = description->OnUnlock.AddScoped([this] { OnOwnUnlock(); });
}

void ReplicatorEntity::OnOwnUnlock()
{
    // One-shot: dropping the connection first means a repeated unlock signal cannot register this
    // kind with the injector twice.
    m_UnlockConnection = {};
    if (!m_Injector)
        return;
    std::array<ITalentContainer*, 1> self{this};
    m_Injector->ImplementContainers(std::span<ITalentContainer* const>(self));
}

void ReplicatorEntity::ReportMissing(const char* kind)
{
    Log::w(std::string("ReplicatorsAbility: no ") + kind + " among the hero's ability descriptions; that kind stays locked");
}

} // namespace durnhold
