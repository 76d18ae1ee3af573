#pragma once
// Launches a fan: Quantity (plus the quantity talent, compared as floats) projectiles, each turned at random
// within ±MaxAngle (narrowed by the spread talent).
#include <memory>
#include <span>
#include <vector>

#include "game/spider/attacks/ITurretInputAction.h"
#include "game/spider/projectiles/ProjectileDescription.h" // complete: the field list resolves references by type
#include "game/core/data/Tag.h"

namespace durnhold {
class ProjectileDescription;
class ExplosionDescription;
class LaserDescription;
class TalentParameterTag;
}

namespace durnhold::InputActions {

class ThrowProjectileAtAngle final : public ITurretInputAction {
public:
    DURN_TURRET_ACTION(ThrowProjectileAtAngle)

    ProjectileDescription* Projectile = nullptr;
    TalentParameterTag* QuantityParam = nullptr;
    TalentParameterTag* ReduceSpreadParam = nullptr;
    int Quantity = 1;
    float MaxAngle = 0.0f; // degrees

    template <class V>
    void Describe(V& v)
    {
        v("Projectile", Projectile);
        v("QuantityParam", QuantityParam);
        v("ReduceSpreadParam", ReduceSpreadParam);
        v("Quantity", Quantity);
        v("MaxAngle", MaxAngle);
    }

    void Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float> param) override;
};

} // namespace durnhold::InputActions
