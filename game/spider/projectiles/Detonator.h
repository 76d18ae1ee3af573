#pragma once
// Marks an object that a projectile able to detonate sets off on touching it (a mine).
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class Detonator : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Detonator)
    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
