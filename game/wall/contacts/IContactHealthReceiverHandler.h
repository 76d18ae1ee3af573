#pragma once
// Answers, for an object that is not a unit's own collider, whose health a contact at a point hits.
#include "engine/core/Math.h"

namespace durnhold {

class IHealthReceiver;

class IContactHealthReceiverHandler {
public:
    virtual ~IContactHealthReceiverHandler() = default;
    // None when the contact hits nothing that has health.
    virtual IHealthReceiver* GetReceiver(engine::Vec2 position) = 0;
};

} // namespace durnhold
