/*
 * Turns a list of points into one Box2D polygon fixture, refusing and reporting a list that has a
 * bad count or no area.
 */
#include "engine/physics/PolygonCollider.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

namespace engine {

// Takes a list of any length; the limits are tested only in AddShapes, so Points() may return a
// list that was refused.
void PolygonCollider::SetPoints(std::vector<Vec2> points)
{
    m_Points = std::move(points);
    Rebuild();
}

void PolygonCollider::AddShapes(b2Body& body, const b2FixtureDef& def)
{
    const int count = static_cast<int>(m_Points.size());
    if (count < 3 || count > MaxPoints) {
        ReportBadShape("a polygon needs 3 to 8 points, it has " + std::to_string(count));
        return;
    }
    b2Vec2 points[MaxPoints];
    float area2 = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Vec2 p = ToBody(m_Points[static_cast<size_t>(i)] + Offset());
        points[i] = {p.x, p.y};
    }
    // Sums to twice the signed area: a unit square gives 2 or -2 depending on its winding, hence
    // the abs below.
    for (int i = 0; i < count; ++i)
        area2 += b2Cross(points[i], points[(i + 1) % count]);
    // Box2D swaps a degenerate polygon for a unit box; refuse it instead.
    if (std::abs(area2) < 4.0f * b2_linearSlop * b2_linearSlop) {
        ReportBadShape("polygon has no area");
        return;
    }
    b2PolygonShape shape;
    shape.Set(points, count);
    AddFixture(body, def, shape);
}

} // namespace engine
