#pragma once
// The place of the PS5 build's save-on-exit hook; that platform saves on its own, so it does nothing here.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class SaveOnExitOnPS5 final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SaveOnExitOnPS5)

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
