/*
 * Builds one closed Box2D chain per loop, in the body's frame. The loops can be moved in or copied
 * into storage kept from earlier calls; m_LoopCount, not the vector's size, says how many are
 * live, and either way ends in Rebuild.
 */
#include "engine/physics/ChainCollider.h"

#include <box2d/box2d.h>

#include <string>

namespace engine {

namespace {
// The body-space points of one loop, reused by every collider built on this thread.
std::vector<b2Vec2>& PointBuffer()
{
    static thread_local std::vector<b2Vec2> points;
    return points;
}
} // namespace

void ChainCollider::SetLoops(std::vector<Loop> loops)
{
    m_Loops = std::move(loops);
    m_LoopCount = m_Loops.size();
    Rebuild();
}

void ChainCollider::AssignLoops(std::span<const Loop> loops)
{
    // Grows but never shrinks: after three loops, assigning one leaves three vectors in place and
    // m_LoopCount at 1, so the other two keep their capacity.
    if (m_Loops.size() < loops.size())
        m_Loops.resize(loops.size());
    for (std::size_t i = 0; i < loops.size(); ++i)
        m_Loops[i].assign(loops[i].begin(), loops[i].end());
    m_LoopCount = loops.size();
    Rebuild();
}

void ChainCollider::ReserveLoops(std::size_t loops, std::size_t points)
{
    if (m_Loops.size() < loops)
        m_Loops.resize(loops);
    for (Loop& loop : m_Loops)
        loop.reserve(points);
    PointBuffer().reserve(points);
    ReserveFixtures(loops); // one shape a loop
}

void ChainCollider::AddShapes(b2Body& body, const b2FixtureDef& def)
{
    std::vector<b2Vec2>& points = PointBuffer();
    for (size_t index = 0; index < m_LoopCount; ++index) {
        const Loop& loop = m_Loops[index];
        points.clear();
        points.reserve(loop.size());
        for (const Vec2& v : loop) {
            const Vec2 p = ToBody(v + Offset());
            points.push_back({p.x, p.y});
        }
        // Box2D only asserts these in debug builds; a bad loop would give wrong contacts.
        bool valid = points.size() >= 3;
        // The modulo also checks the closing edge: with 4 points, i = 3 compares point 3 with
        // point 0.
        for (size_t i = 0; valid && i < points.size(); ++i)
            valid = b2DistanceSquared(points[i], points[(i + 1) % points.size()]) > b2_linearSlop * b2_linearSlop;
        if (!valid) {
            ReportBadShape("loop " + std::to_string(index) + " needs 3 or more distinct points");
            // Only this loop is skipped; the others still get their fixtures.
            continue;
        }
        b2ChainShape shape;
        shape.CreateLoop(points.data(), static_cast<int32>(points.size()));
        AddFixture(body, def, shape);
    }
}

} // namespace engine
