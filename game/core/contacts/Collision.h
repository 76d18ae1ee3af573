#pragma once
// The relay for solid contacts: reports the engine's collision enter and exit on its object, with the other
// collider of the collision.
#include "game/core/contacts/CollisionTriggerBase.h"

namespace durnhold {

class Collision : public CollisionTriggerBase {
protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
};

} // namespace durnhold
