#pragma once
// Marks the point of the machine under which the turrets are mounted.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class TurretPoint final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TurretPoint)

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
