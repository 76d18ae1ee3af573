#pragma once
// What the turret switch button reads of the turret service every frame; the turret service implements it
// and puts itself into the button's slot when it is initialised.

namespace durnhold {

class ITurretTouchState {
public:
    virtual ~ITurretTouchState() = default;
    virtual bool State() const = 0;             // the player controls the current turret
    virtual bool IsCanSwitchTurret() const = 0;
    virtual int TurretsQuantity() const = 0;    // mounted turrets
};

} // namespace durnhold
