/*
 * Passes the box's described fields to the engine collider, whose setters take effect.
 */
#include "game/core/physics/BoxCollider2D.h"

namespace durnhold {

void BoxCollider2D::Apply()
{
    SetSize(m_Size);
    SetOffset(m_Offset);
    SetIsTrigger(m_IsTrigger);
    SetDensity(m_Density);
    SetFriction(m_Friction);
}

} // namespace durnhold
