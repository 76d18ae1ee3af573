/*
 * Takes one vector subtraction: point (3, 2) with normal (0, 1) gives (3, 1).
 */
#include "game/core/contacts/ContactPoint2DExtensions.h"

#include "engine/physics/ContactPoint.h"

namespace durnhold {

engine::Vec2 ContactPoint2DExtensions::GetHitPosition(const engine::ContactPoint& contact) { return contact.point - contact.normal; }

} // namespace durnhold
