#pragma once
// A box collider, centred on the offset, axis-aligned in its object's space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1.0f, 1.0f}) : m_Size(size) {}

    Vec2 Size() const { return m_Size; } // world units before the object's scale
    void SetSize(Vec2 size);

protected:
    void AddShapes(b2Body& body, const b2FixtureDef& def) override;

private:
    Vec2 m_Size;
};

} // namespace engine
