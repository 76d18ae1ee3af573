#pragma once
// A box collider that templates and scene files can set up: the engine's box with its shape and surface as
// designer fields.
#include <string_view>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/physics/BoxCollider.h"

namespace durnhold {

class BoxCollider2D : public engine::BoxCollider, public engine::assets::Describable {
public:
    static constexpr std::string_view StaticTypeName = "BoxCollider2D";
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
        v("Size", m_Size);
        v("Offset", m_Offset);
        v("IsTrigger", m_IsTrigger);
        v("Density", m_Density);
        v("Friction", m_Friction);
    }

private:
    void Apply();

    engine::Vec2 m_Size{1.0f, 1.0f}; // world units before the object's scale
    engine::Vec2 m_Offset;           // in the object's local space
    bool m_IsTrigger = false;
    float m_Density = 1.0f;          // kg/m²
    float m_Friction = 0.4f;
};

} // namespace durnhold
