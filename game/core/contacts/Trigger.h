#pragma once
// The relay for trigger contacts: reports the engine's trigger enter and exit on its object.
#include "game/core/contacts/CollisionTriggerBase.h"

namespace durnhold {

class Trigger : public CollisionTriggerBase {
protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace durnhold
