#pragma once
// Debug command: every boss phase timer lasts 30 s, or its designed time again.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class Command_ToggleTimerReduction final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Command_ToggleTimerReduction)

    static constexpr int ReducedSeconds = 30;

    void Toggle();

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
