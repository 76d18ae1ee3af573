#pragma once
// Launches a lightning ball and gives it its strike damage, delay and radius from the talents.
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

class ThrowBFGProjectile final : public ITurretInputAction {
public:
    DURN_TURRET_ACTION(ThrowBFGProjectile)

    ProjectileDescription* Projectile = nullptr;
    TalentParameterTag* DamageParam = nullptr;
    TalentParameterTag* SpeedParam = nullptr; // read by nothing
    TalentParameterTag* RadiusParam = nullptr;
    TalentParameterTag* AttackCooldownParam = nullptr;
    float AttackCooldown = 0.5f; // s between strikes on one enemy
    float LightingRadius = 3.0f; // units
    std::unique_ptr<ITurretInputAction> OnHitAction; // optional

    template <class V>
    void Describe(V& v)
    {
        v("Projectile", Projectile);
        v("DamageParam", DamageParam);
        v("SpeedParam", SpeedParam);
        v("RadiusParam", RadiusParam);
        v("AttackCooldownParam", AttackCooldownParam);
        v("AttackCooldown", AttackCooldown);
        v("LightingRadius", LightingRadius);
        v("OnHitAction", OnHitAction);
    }

    void Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float> param) override;
};

} // namespace durnhold::InputActions
