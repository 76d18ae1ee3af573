/*
 * Maps colliders to what can be hurt by looking up components on the object that owns each
 * collider. The receiver lookup is the shared step: both the victim search and the contact search
 * go through it.
 */
#include "game/enemies/descriptions/ContactVictims.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/health/IContactHealthReceiverHandler.h"
#include "game/units/UnitEntity.h"
#include "game/units/UnitViewCollider.h"

namespace durnhold {

IContactHealthReceiverHandler* ContactVictims::ReceiverHandlerOf(const engine::Collider& collider)
{
    return collider.Owner().GetComponent<IContactHealthReceiverHandler>();
}

IHealthReceiver* ContactVictims::VictimOf(const engine::Collider& collider, engine::Vec2 position)
{
    // A handler's answer is final: if it returns null for the position, the unit's own collider is
    // not tried as a fallback.
    if (IContactHealthReceiverHandler* handler = ReceiverHandlerOf(collider))
        return handler->GetReceiver({position.x, position.y, 0.0f});
    if (const UnitViewCollider* unitCollider = collider.Owner().GetComponent<UnitViewCollider>())
        return unitCollider->Unit();
    return nullptr;
}

const engine::ContactPoint* ContactVictims::FirstContact(IUnitEntity& unit, engine::LayerMask mask, bool withReceiver)
{
    // The collider is tested for null before the mask and receiver checks dereference it. The
    // result points at the contact itself, not at a copy.
    for (const engine::ContactPoint& contact : unit.Contacts())
        if (contact.collider && LayerMaskExtensions::Contains(mask, *contact.collider)
            && (!withReceiver || ReceiverHandlerOf(*contact.collider)))
            return &contact;
    return nullptr;
}

} // namespace durnhold
