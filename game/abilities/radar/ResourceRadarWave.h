#pragma once
// One marker of the resource radar on a block: its look and pulse come from its template's animator; the
// radar sets its end of life when it places it.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class ResourceRadarWave final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ResourceRadarWave)

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
