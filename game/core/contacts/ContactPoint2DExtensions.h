#pragma once
// Where a contact lands on the other collider: the contact point stepped one unit back along the normal.
#include "engine/core/Math.h"

namespace engine {
struct ContactPoint;
}

namespace durnhold {

class ContactPoint2DExtensions {
public:
    // The contact point minus the contact normal.
    static engine::Vec2 GetHitPosition(const engine::ContactPoint& contact);
};

} // namespace durnhold
