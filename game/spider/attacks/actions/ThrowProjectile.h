#pragma once
// Launches one projectile along the attack, straight; its finish action hangs on it.
#include <memory>
#include <span>
#include <vector>

#include "game/spider/attacks/ITurretInputAction.h"
#include "game/spider/projectiles/ProjectileDescription.h" // complete: the field list resolves references by type

namespace durnhold {
class ProjectileDescription;
class ExplosionDescription;
class LaserDescription;
class TalentParameterTag;
}

namespace durnhold::InputActions {

class ThrowProjectile final : public ITurretInputAction {
public:
    DURN_TURRET_ACTION(ThrowProjectile)

    ProjectileDescription* Projectile = nullptr;
    std::unique_ptr<ITurretInputAction> OnFinishAction; // optional

    template <class V>
    void Describe(V& v)
    {
        v("Projectile", Projectile);
        v("OnFinishAction", OnFinishAction);
    }

    void Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float> param) override;
};

} // namespace durnhold::InputActions
