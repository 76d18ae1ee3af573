#pragma once
// Holds while one of the unit's current contact points belongs to a collider whose object's layer is in the
// mask; a unit touching nothing gives false.
#include "engine/assets/FieldReader.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/enemies/descriptions/ITarget.h"

namespace durnhold {

class CollisionTarget final : public ITarget<engine::LayerMask> {
public:
    DURN_DESCRIBABLE(CollisionTarget)

    bool CheckCompleted(IUnitEntity& entity, const engine::LayerMask& mask) override;

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
