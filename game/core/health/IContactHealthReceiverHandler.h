#pragma once
// A contact receiver: the component on a damageable object that is not a unit's own collider (the Spider, a
// hub, a block, a part of a unit) and answers which health receiver a contact at a point hits. Contact-damage
// dealers look it up on the touched collider's object and damage what it gives.
#include "engine/core/Math.h"

namespace durnhold {

class IHealthReceiver;

class IContactHealthReceiverHandler {
public:
    virtual ~IContactHealthReceiverHandler() = default;
    // None when nothing is hit there.
    virtual IHealthReceiver* GetReceiver(engine::Vec3 position) = 0;
};

} // namespace durnhold
