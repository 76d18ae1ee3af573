/*
 * Tests a single mask bit, chosen by a layer index or by the layer of a collider's object.
 */
#include "game/core/contacts/LayerMaskExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace durnhold {

bool LayerMaskExtensions::Contains(engine::LayerMask mask, int layerIndex)
{
    // Validity is checked before the shift. Mask 5 (bits 0 and 2) contains layer 2 but not layer
    // 1.
    return engine::PhysicsLayers::IsValid(layerIndex) && (mask & (engine::LayerMask{1} << layerIndex)) != 0;
}

bool LayerMaskExtensions::Contains(engine::LayerMask mask, const engine::Collider& collider)
{
    return Contains(mask, collider.Owner().Layer());
}

} // namespace durnhold
