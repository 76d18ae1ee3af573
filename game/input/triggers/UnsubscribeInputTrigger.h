#pragma once
// A zone that takes the gameplay controls away while an object of a counted layer is inside it: entering
// locks every named input of the dispatcher, leaving unlocks them all. It listens on a contact relay and
// leaves the relay's lists when it is destroyed, so the relay never calls a handler that is gone.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/ICollisionTriggerExit.h"

namespace durnhold {

class CollisionTriggerBase;
class PlayerInputSystemHandler;

class UnsubscribeInputTrigger final : public engine::Component, public ICollisionTriggerEnter, public ICollisionTriggerExit {
public:
    engine::Ref<CollisionTriggerBase> Trigger; // the relay whose contacts count; read when the zone starts
    std::uint32_t Layer = 0;                   // bit n: objects on layer n count

    void Inject(PlayerInputSystemHandler& input) { m_Input = &input; }
    PlayerInputSystemHandler* Input() const { return m_Input; }

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    PlayerInputSystemHandler* m_Input = nullptr; // the process's dispatcher, which outlives every scene
    engine::Ref<CollisionTriggerBase> m_Registered; // the relay this zone is on the lists of
};

} // namespace durnhold
