#pragma once
// Marks the collider of an enemy view that attacks by touch; it has no fields and does nothing itself.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class SimpleAttackCollider final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SimpleAttackCollider)

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
