#pragma once
// Debug commands: switch the overlay provider's callback on and off.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class Command_EnableOrDisableOverlayCallback final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Command_EnableOrDisableOverlayCallback)

    void EnableOverlayCallback();
    void DisableOverlayCallback();

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
