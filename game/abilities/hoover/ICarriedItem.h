#pragma once
// A gadget that the vacuum's suction can move (the bomb, the dock station, the seismic generator).
#include "engine/core/Math.h"

namespace durnhold {

class ICarriedItem {
public:
    virtual ~ICarriedItem() = default;
    virtual engine::Vec2 Position() const = 0;
    // While true, suction leaves the item alone.
    virtual bool PickLocked() const = 0;
    // An impulse of force toward the point.
    virtual void PushOut(engine::Vec3 position, float force) = 0;
};

} // namespace durnhold
