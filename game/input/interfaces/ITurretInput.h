#pragma once
// The turret's input: aim, switching turrets, shooting and the switch window; IsLocked stops the turret.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace durnhold {

class ITurretInput {
public:
    virtual ~ITurretInput() = default;
    virtual bool IsLocked() const = 0;
    virtual engine::Event<engine::Vec2>& OnAimInput() = 0;
    virtual engine::Event<int>& OnSwitchTurret() = 0;
    virtual engine::Event<>& OnShootStart() = 0;
    virtual engine::Event<>& OnShootFinish() = 0;
    virtual engine::Event<bool>& OnSwitchTurretWindow() = 0;
};

} // namespace durnhold
