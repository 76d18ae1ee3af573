#pragma once
// Launches one projectile that falls under the gravity power the list's first value gives; its hit action
// hangs on it. A list without a value fires nothing and is reported once.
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

class ThrowBalisticProjectile final : public ITurretInputAction {
public:
    DURN_TURRET_ACTION(ThrowBalisticProjectile)

    ProjectileDescription* Projectile = nullptr;
    std::unique_ptr<ITurretInputAction> OnHitAction; // optional

    template <class V>
    void Describe(V& v)
    {
        v("Projectile", Projectile);
        v("OnHitAction", OnHitAction);
    }

    void Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float> param) override;

private:
    bool m_ReportedShortList = false;
};

} // namespace durnhold::InputActions
