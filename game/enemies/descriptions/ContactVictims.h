#pragma once
// Who a touched collider stands for, as the enemies' contact attacks see it: the contact receiver on the
// collider's object, and, for the self-destruction blast, the unit behind a unit's own collider.
#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {
class Collider;
struct ContactPoint;
} // namespace engine

namespace durnhold {

class IContactHealthReceiverHandler;
class IHealthReceiver;
class IUnitEntity;

class ContactVictims {
public:
    // The contact receiver on the collider's object; none when it carries none.
    static IContactHealthReceiverHandler* ReceiverHandlerOf(const engine::Collider& collider);
    // The receiver's answer for the position when the object carries one; else the unit of a unit's own
    // collider; else none.
    static IHealthReceiver* VictimOf(const engine::Collider& collider, engine::Vec2 position);
    // The unit's first current contact with a collider whose object's layer is in the mask, and when
    // withReceiver is set, whose object also carries a contact receiver; none when there is no such contact.
    // Valid until the unit's contacts are asked again.
    static const engine::ContactPoint* FirstContact(IUnitEntity& unit, engine::LayerMask mask, bool withReceiver);
};

} // namespace durnhold
