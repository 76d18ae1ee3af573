/*
 * Scans the unit's contacts afresh on each test and stops at the first match; contacts without a
 * collider are skipped, and no state is kept.
 */
#include "game/enemies/conditions/CollisionTarget.h"

#include "engine/physics/Collider.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/units/IUnitEntity.h"

namespace durnhold {

bool CollisionTarget::CheckCompleted(IUnitEntity& entity, const engine::LayerMask& mask)
{
    for (const engine::ContactPoint& contact : entity.Contacts())
        if (contact.collider && LayerMaskExtensions::Contains(mask, *contact.collider))
            return true;
    return false;
}

} // namespace durnhold
