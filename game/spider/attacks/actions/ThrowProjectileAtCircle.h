#pragma once
// Launches a ring: Quantity projectiles evenly around a random phase, those the quantity talent adds going on
// around a second time; each carries the finish action. A Quantity below 1 is a content error and fires nothing.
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

class ThrowProjectileAtCircle final : public ITurretInputAction {
public:
    static constexpr std::string_view StaticTypeName = "InputActions.ThrowProjectileAtCircle";
    std::string_view TypeName() const override { return StaticTypeName; }
    void ReadFields(::engine::assets::FieldReader& reader) override;

    static constexpr float Radial = 360.0f;
    ProjectileDescription* Projectile = nullptr;
    TalentParameterTag* QuantityParam = nullptr;
    int Quantity = 1;
    std::unique_ptr<ITurretInputAction> OnFinishAction; // optional

    template <class V>
    void Describe(V& v)
    {
        v("Projectile", Projectile);
        v("QuantityParam", QuantityParam);
        v("Quantity", Quantity);
        v("OnFinishAction", OnFinishAction);
    }

    void Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float> param) override;
};

} // namespace durnhold::InputActions
