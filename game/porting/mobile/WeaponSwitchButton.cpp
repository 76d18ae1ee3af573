#include "game/porting/mobile/WeaponSwitchButton.h"

#include "game/porting/mobile/ITouchControlsInput.h"

namespace durnhold {

bool WeaponSwitchButton::ShouldBeActive() const
{
    const ITurretTouchState* turret = TurretEntity.Get();
    return Active && turret && turret->State() && turret->IsCanSwitchTurret() && turret->TurretsQuantity() > 1;
}

void WeaponSwitchButton::OnClick()
{
    // Nothing: the scene wires what else the on-screen button does.
}

} // namespace durnhold
