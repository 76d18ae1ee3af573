/*
 * Runs the attack tree whenever a tick finds the shot held and CanAttack true, then stamps the
 * time of the shot.
 */
#include "game/spider/turrets/TurretGun.h"

#include "engine/core/Time.h"
#include "game/spider/turrets/TurretDescription.h"

namespace durnhold {

void TurretGun::Init(TurretDescription& description)
{
    ITurret::Init(description);
    Cooldown = description.AttackCooldown;
}

float TurretGun::MovingSpeed() const { return ApplyParameter(MovingSpeedParam, ITurret::MovingSpeed()); }

void TurretGun::TickInternal()
{
    if (!IsAttacking || !CanAttack())
        return;
    RunAttack({});
    LastAttackTime = engine::Time::TimeSinceLevelLoad();
    FireShowing();
}

void TurretGun::OnParametersChanged()
{
    // Computed from the description's value, not from the current Cooldown, so repeated changes do
    // not compound.
    if (Description())
        Cooldown = ApplyParameter(CooldownParam, Description()->AttackCooldown);
}

} // namespace durnhold
