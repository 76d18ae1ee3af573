#pragma once
// A convex polygon collider of 3 to 8 points in its object's space, shifted by the offset.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class PolygonCollider : public Collider {
public:
    static constexpr int MaxPoints = 8; // Box2D's limit for one polygon

    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<Vec2> points) : m_Points(std::move(points)) {}

    const std::vector<Vec2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void AddShapes(b2Body& body, const b2FixtureDef& def) override;

private:
    std::vector<Vec2> m_Points;
};

} // namespace engine
