#pragma once
// The combine kind: each built combine replicator keeps its own income time; when it comes, the wallet is
// credited with the common resource (and a random rare one when the rare income is above 0) under the kind's
// name, and the next income is IncomeTime later.
#include <vector>

#include "game/abilities/replicators/ReplicatorEntity.h"
// complete: the container resolves the injected services by type
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/hero/talents/AbilityDescription.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/worldgen/loot/ResourceSettings.h"

namespace durnhold {

class CombineReplicatorDescription;

class CombineReplicatorEntity final : public ReplicatorEntity {
public:
    void Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector, PlayerWalletEntity& wallet,
                ResourceSettings* resourceSettings);
    // For a kind made by hand.
    void Setup(CombineReplicatorDescription* description, TalentInjector* injector, PlayerWalletEntity* wallet,
               ResourceSettings* resourceSettings);

    float ReduceCostModifier() const override { return m_CostModifier; }
    int ReplicatorLimit() const override;
    void Tick() override;
    void OnBuildCompleted(engine::SceneObject& built) override;

    const std::vector<double>& IncomeTime() const { return m_IncomeTime; }
    float ResourceIncomeModifier() const { return m_ResourceIncomeModifier; }

protected:
    void OnParametersChanged() override;

private:
    void PayIncome();

    CombineReplicatorDescription* m_Description = nullptr;
    PlayerWalletEntity* m_Wallet = nullptr;
    ResourceSettings* m_ResourceSettings = nullptr;
    std::vector<double> m_IncomeTime; // s since the scene loaded, one per built replicator
    float m_CostModifier = 1.0f;
    float m_ResourceIncomeModifier = 1.0f;
    int m_RareIncomeModifier = 0;
    int m_MaxReplicatorModifier = 0;
};

} // namespace durnhold
