/*
 * Passes the circle's described fields to the engine collider, restitution included, unlike the
 * box.
 */
#include "game/core/physics/CircleCollider2D.h"

namespace durnhold {

void CircleCollider2D::Apply()
{
    SetRadius(m_Radius);
    SetOffset(m_Offset);
    SetIsTrigger(m_IsTrigger);
    SetDensity(m_Density);
    SetFriction(m_Friction);
    SetRestitution(m_Restitution);
}

} // namespace durnhold
