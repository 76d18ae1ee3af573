#pragma once
// How a roped item holds on: the force at which its rope breaks.
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class DragSettings : public BalanceObject {
public:
    DURN_ASSET(DragSettings)

    float BreakForce = 200.0f; // N

    template <class V>
    void Describe(V& v)
    {
        v("BreakForce", BreakForce);
    }
};

} // namespace durnhold
