/*
 * Builds one circle fixture around the offset, its radius stretched by the object's scale.
 */
#include "engine/physics/CircleCollider.h"

#include <box2d/box2d.h>

namespace engine {

void CircleCollider::SetRadius(float radius)
{
    m_Radius = radius;
    Rebuild();
}

void CircleCollider::AddShapes(b2Body& body, const b2FixtureDef& def)
{
    const float radius = m_Radius * RadiusScale();
    // Negated so that a NaN radius fails as well as a zero or negative one.
    if (!(radius > b2_linearSlop)) {
        ReportBadShape("circle radius too small");
        return;
    }
    const Vec2 centre = ToBody(Offset());
    b2CircleShape shape;
    shape.m_p = {centre.x, centre.y};
    shape.m_radius = radius;
    AddFixture(body, def, shape);
}

} // namespace engine
