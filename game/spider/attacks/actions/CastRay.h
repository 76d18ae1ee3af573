#pragma once
// Casts the railgun's laser: a full charge goes through everything with the instant-kill talent as its
// chance, a lesser one through the laser's penetration and its talent; the beam widens with the charge. A list
// without the charge and its maximum fires nothing and is reported once.
#include <memory>
#include <span>
#include <vector>

#include "game/spider/attacks/ITurretInputAction.h"
#include "game/spider/projectiles/LaserDescription.h" // complete: the field list resolves references by type
#include "game/core/data/Tag.h"

namespace durnhold {
class ProjectileDescription;
class ExplosionDescription;
class LaserDescription;
class TalentParameterTag;
}

namespace durnhold::InputActions {

class CastRay final : public ITurretInputAction {
public:
    DURN_TURRET_ACTION(CastRay)

    LaserDescription* Laser = nullptr;
    TalentParameterTag* DamageParam = nullptr;
    TalentParameterTag* PenetrationParam = nullptr;
    TalentParameterTag* InstantKillParam = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("Laser", Laser);
        v("DamageParam", DamageParam);
        v("PenetrationParam", PenetrationParam);
        v("InstantKillParam", InstantKillParam);
    }

    void Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float> param) override;

private:
    bool m_ReportedShortList = false;
};

} // namespace durnhold::InputActions
