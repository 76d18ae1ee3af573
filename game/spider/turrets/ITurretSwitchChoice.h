#pragma once
// What the turret-switch window tells the turret service when it closes: the turret the player picked, if
// any. The window, among the screens above, implements it on its object.

namespace durnhold {

class TurretDescription;

class ITurretSwitchChoice {
public:
    virtual ~ITurretSwitchChoice() = default;
    virtual TurretDescription* ChosenTurret() const = 0;
};

} // namespace durnhold
