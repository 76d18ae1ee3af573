#pragma once
// A circle collider around the offset.
#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : m_Radius(radius) {}

    float Radius() const { return m_Radius; } // world units before the object's scale (the larger axis)
    void SetRadius(float radius);

protected:
    void AddShapes(b2Body& body, const b2FixtureDef& def) override;

private:
    float m_Radius;
};

} // namespace engine
