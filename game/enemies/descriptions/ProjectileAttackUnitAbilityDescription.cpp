/*
 * Fires a projectile from the owner's position at an aim point, checking the enemy kind and the
 * projectile before anything is launched, so a failed step leaves no shot or state behind.
 */
#include "game/enemies/descriptions/ProjectileAttackUnitAbilityDescription.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "game/enemies/FoeEntity.h"

namespace durnhold {

bool ProjectileAttackUnitAbilityDescription::Execute(IUnitEntity* owner, UnitDescription* description, const engine::Vec3& targetPosition,
                                                     AiContext& context, std::string_view animationTrigger)
{
    const auto* enemy = dynamic_cast<const EnemyDescription*>(description);
    if (!enemy)
        throw std::invalid_argument(AssetPath() + ": the shooting unit is not an enemy kind");
    if (!Projectile)
        throw std::invalid_argument(AssetPath() + ": field 'Projectile': missing");
    const int tier = context.FoeEntity ? context.FoeEntity->DamageTier() : 0;
    const engine::Vec2 from = owner->Position();
    // The aim point's z is dropped: from (1, 2) toward (4, 6, 9) the direction is (3, 4), passed
    // on at its full length of 5.
    Projectile->Launch(from, engine::Vec2{targetPosition.x, targetPosition.y} - from, enemy->GetDamage(tier));
    // A trigger that is empty or only blanks sets no state. The unsigned char parameter matters
    // because isspace is undefined for negative values.
    if (std::any_of(animationTrigger.begin(), animationTrigger.end(), [](unsigned char c) { return std::isspace(c) == 0; }))
        owner->SetState(animationTrigger);
    return true;
}

} // namespace durnhold
