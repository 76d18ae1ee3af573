/*
 * Turns a size and an offset into one four-cornered polygon fixture in the body's frame, or a
 * warning and no fixture when the box is too thin.
 */
#include "engine/physics/BoxCollider.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

void BoxCollider::SetSize(Vec2 size)
{
    m_Size = size;
    Rebuild();
}

void BoxCollider::AddShapes(b2Body& body, const b2FixtureDef& def)
{
    const float hx = std::abs(m_Size.x) * 0.5f, hy = std::abs(m_Size.y) * 0.5f;
    // Negated so that a NaN size is rejected too.
    if (!(hx > b2_linearSlop && hy > b2_linearSlop)) {
        ReportBadShape("box size too small");
        return;
    }
    const Vec2 o = Offset();
    const Vec2 corners[4] = {ToBody(o + Vec2{-hx, -hy}), ToBody(o + Vec2{hx, -hy}), ToBody(o + Vec2{hx, hy}), ToBody(o + Vec2{-hx, hy})};
    b2Vec2 points[4];
    for (int i = 0; i < 4; ++i)
        points[i] = {corners[i].x, corners[i].y};
    // A zero scale flattens the box; Box2D would replace it with a unit box.
    const b2Vec2 e1 = points[1] - points[0], e2 = points[3] - points[0];
    // The cross product of two adjacent edges is the box's area: a scale of (0, 1) makes e1 zero,
    // so the area is 0.
    if (std::abs(b2Cross(e1, e2)) < b2_linearSlop * b2_linearSlop) {
        ReportBadShape("box flattened by its scale");
        return;
    }
    b2PolygonShape shape;
    shape.Set(points, 4);
    AddFixture(body, def, shape);
}

} // namespace engine
