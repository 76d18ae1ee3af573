#pragma once
// Shows an explosion at the attack point with the talents' damage and radius; with fragmentation on and its
// talent bought, runs its next node at once.
#include <memory>
#include <span>
#include <vector>

#include "game/spider/attacks/ITurretInputAction.h"
#include "game/spider/projectiles/ExplosionDescription.h" // complete: the field list resolves references by type
#include "game/core/data/Tag.h"

namespace durnhold {
class ProjectileDescription;
class ExplosionDescription;
class LaserDescription;
class TalentParameterTag;
}

namespace durnhold::InputActions {

class Explode final : public ITurretInputAction {
public:
    DURN_TURRET_ACTION(Explode)

    ExplosionDescription* Explosion = nullptr;
    TalentParameterTag* DamageParam = nullptr;
    TalentParameterTag* RadiusParam = nullptr;
    bool CanFragmentate = false;
    TalentParameterTag* Fragmentation = nullptr;
    std::unique_ptr<ITurretInputAction> OnExplodeAction; // optional

    template <class V>
    void Describe(V& v)
    {
        v("Explosion", Explosion);
        v("DamageParam", DamageParam);
        v("RadiusParam", RadiusParam);
        v("CanFragmentate", CanFragmentate);
        v("Fragmentation", Fragmentation);
        v("OnExplodeAction", OnExplodeAction);
    }

    void Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float> param) override;
};

} // namespace durnhold::InputActions
