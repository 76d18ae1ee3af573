#pragma once
// The ranged shot: launches the description's projectile from the enemy toward the aim point with the
// enemy's damage by tier, then fires the step's trigger. It does not go through the attack gate, so no
// cooldown applies. A unit whose description is not an enemy kind, or a description without a projectile,
// fails the step with a line naming the asset and the field.
#include <string_view>

#include "engine/core/Math.h"
#include "game/core/health/IHealthTransmitter.h"
#include "game/enemies/descriptions/AttackUnitAbilityDescriptionBase.h"
#include "game/enemies/descriptions/IProjectileLauncher.h"

namespace durnhold {

class ProjectileAttackUnitAbilityDescription final : public AttackUnitAbilityDescriptionBase<engine::Vec3>,
                                                     public IHealthTransmitter {
public:
    DURN_ASSET(ProjectileAttackUnitAbilityDescription)
    using UnitAbilityDescriptionBase<engine::Vec3>::Execute;

    IProjectileLauncher* Projectile = nullptr;

    bool Execute(IUnitEntity* owner, UnitDescription* description, const engine::Vec3& targetPosition, AiContext& context,
                 std::string_view animationTrigger) override;

    std::string_view Name() const override { return "ProjectileAttackUnitAbilityDescription"; }
    TeamTag* Team() const override { return nullptr; }

    template <class V>
    void Describe(V& v)
    {
        UnitAbilityDescriptionBase<engine::Vec3>::Describe(v);
        v("Projectile", Projectile);
    }
};

} // namespace durnhold
