/*
 * Turns a touched object into the receiver of the damage and tells whether that receiver can still
 * be hurt.
 */
#include "game/spider/projectiles/HealthReceiverLookup.h"

#include "engine/core/SceneObject.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/units/UnitEntity.h"
#include "game/units/UnitViewCollider.h"
#include "game/units/health/HealthEntity.h"
#include "game/wall/contacts/IContactHealthReceiverHandler.h"

namespace durnhold {

IHealthReceiver* HealthReceiverLookup::Find(const engine::SceneObject& object, engine::Vec2 carrierPosition)
{
    // A unit collider with no unit behind it falls through to the contact handler instead of
    // ending the search.
    if (const auto* unitCollider = object.GetComponent<UnitViewCollider>())
        if (UnitEntity* unit = unitCollider->Unit())
            return unit;
    if (auto* handler = object.GetComponent<IContactHealthReceiverHandler>())
        return handler->GetReceiver(carrierPosition);
    return nullptr;
}

bool HealthReceiverLookup::IsAlive(IHealthReceiver* receiver)
{
    // Accepts null, so the result of Find can be passed straight in.
    HealthEntity* health = receiver ? receiver->Health() : nullptr;
    return health && health->IsAlive();
}

} // namespace durnhold
