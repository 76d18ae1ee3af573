#pragma once
// The relic window's grants through the run's talents and turrets: a turret relic mounts its turret hidden
// and opens its branch, an ability relic unlocks its part, a scheme relic applies a secret talent, and a plan
// relic names its relic-shop tier.
#include "game/wall/relics/IRelicGrants.h"

namespace durnhold {

class TalentInjector;
class TurretEntity;

class RelicGrants final : public IRelicGrants {
public:
    RelicGrants(TalentInjector& talents, TurretEntity* turrets) : m_Talents(talents), m_Turrets(turrets) {}

    const engine::Sprite* GrantTurret(engine::assets::Asset& turret) override;
    const engine::Sprite* GrantAbility(engine::assets::Asset& ability) override;
    Grant GrantScheme() override;
    Grant DescribePlan(const engine::assets::Asset& shopTier) override;
    bool IsUnlockedDefault(const engine::assets::Asset& shopTier) const override;

private:
    TalentInjector& m_Talents;
    TurretEntity* m_Turrets; // none in a run without the machine's turrets
};

} // namespace durnhold
