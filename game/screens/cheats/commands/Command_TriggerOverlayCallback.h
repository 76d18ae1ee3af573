#pragma once
// Debug command: acts as if the platform overlay had opened (closing the debug menu first), at most once every
// half second of real time.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class Command_TriggerOverlayCallback final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Command_TriggerOverlayCallback)

    static constexpr double MinInterval = 0.5; // s of unscaled time between two triggers

    void TriggerOverlayCallback();

    template <class V>
    void Describe(V&)
    {
    }

private:
    double _lastTriggeredTime = 0.0; // unscaled s
};

} // namespace durnhold
