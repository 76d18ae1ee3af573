#pragma once
// A circle collider that templates and scene files can set up: the engine's circle with its shape and surface
// as designer fields.
#include <string_view>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/physics/CircleCollider.h"

namespace durnhold {

class CircleCollider2D : public engine::CircleCollider, public engine::assets::Describable {
public:
    static constexpr std::string_view StaticTypeName = "CircleCollider2D";
    std::string_view TypeName() const override { return StaticTypeName; }
    // Reads the fields and hands them on at once: copies are read while held inactive, before any shape or
    // body is built, so nothing is built twice.
    void ReadFields(engine::assets::FieldReader& reader) override
    {
        Describe(reader);
        Apply();
    }

    template <class V>
    void Describe(V& v)
    {
        v("Radius", m_Radius);
        v("Offset", m_Offset);
        v("IsTrigger", m_IsTrigger);
        v("Density", m_Density);
        v("Friction", m_Friction);
        v("Restitution", m_Restitution);
    }

private:
    void Apply();

    float m_Radius = 0.5f;   // world units before the object's scale
    engine::Vec2 m_Offset;   // in the object's local space
    bool m_IsTrigger = false;
    float m_Density = 1.0f;  // kg/m²
    float m_Friction = 0.4f;
    float m_Restitution = 0.0f;
};

} // namespace durnhold
