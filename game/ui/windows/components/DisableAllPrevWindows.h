#pragma once
// Closes every window below the top one when a UI event set up in a template calls Disable.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class DisableAllPrevWindows final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DisableAllPrevWindows)

    void Disable();

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
