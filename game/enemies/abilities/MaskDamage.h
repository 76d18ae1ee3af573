#pragma once
// One layer group the self-destruction blast reaches, and how much of the enemy's damage it takes there.
#include "engine/physics/PhysicsLayers.h"

namespace durnhold {

struct MaskDamage {
    engine::LayerMask Mask = 0;
    float DamageMultiplier = 1.0f;

    template <class V>
    void Describe(V& v)
    {
        v("Mask", Mask);
        v("DamageMultiplier", DamageMultiplier);
    }
};

} // namespace durnhold
