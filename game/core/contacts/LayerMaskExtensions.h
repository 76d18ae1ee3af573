#pragma once
// Layer-mask tests, the first thing almost every contact handler does.
#include "engine/physics/PhysicsLayers.h"

namespace engine {
class Collider;
}

namespace durnhold {

class LayerMaskExtensions {
public:
    // True when the mask's bit for the layer (0 to 31) is set; false for any other index.
    static bool Contains(engine::LayerMask mask, int layerIndex);
    // The same test for the layer of the collider's scene object.
    static bool Contains(engine::LayerMask mask, const engine::Collider& collider);
};

} // namespace durnhold
