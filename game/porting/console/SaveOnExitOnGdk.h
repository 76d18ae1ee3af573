#pragma once
// The place of the Gdk build's save-on-exit hook; that platform saves on its own, so it does nothing here.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class SaveOnExitOnGdk final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SaveOnExitOnGdk)

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
