#pragma once
// A physics body that templates and scene files can set up: the engine's body with its settings as designer
// fields.
#include <array>
#include <string_view>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/physics/Rigidbody.h"

template <>
struct engine::assets::EnumNames<engine::BodyType> {
    static constexpr std::array<std::string_view, 3> Names{"Static", "Kinematic", "Dynamic"};
};

namespace durnhold {

class Rigidbody2D : public engine::Rigidbody, public engine::assets::Describable {
public:
    static constexpr std::string_view StaticTypeName = "Rigidbody2D";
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
        v("BodyType", m_BodyType);
        v("GravityScale", m_GravityScale);
        v("FixedRotation", m_FixedRotation);
        v("LinearDamping", m_LinearDamping);
    }

private:
    void Apply();

    engine::BodyType m_BodyType = engine::BodyType::Dynamic;
    float m_GravityScale = 1.0f;
    bool m_FixedRotation = false;
    float m_LinearDamping = 0.0f; // 1/s
};

} // namespace durnhold
