/*
 * Passes the described body settings to the engine body through its setters.
 */
#include "game/core/physics/Rigidbody2D.h"

namespace durnhold {

void Rigidbody2D::Apply()
{
    SetBodyType(m_BodyType);
    SetGravityScale(m_GravityScale);
    SetFixedRotation(m_FixedRotation);
    SetLinearDamping(m_LinearDamping);
}

} // namespace durnhold
