#pragma once
// A zone that stops the game while the hero stands in it: when an object of the hero's layer enters, the
// clock pauses and the hero stops following the movement input, both under this zone as owner; when it
// leaves, or the zone is disabled, both are released. It listens on a contact relay while enabled.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/ICollisionTriggerExit.h"
// complete: the container resolves the injected services by type
#include "game/core/time/TimeEntity.h"
#include "game/hero/PlayerEntity.h"

namespace durnhold {

class Trigger;

class UnsubscribePlayerTriggerView final : public engine::Component,
                                           public engine::assets::Describable,
                                           public ICollisionTriggerEnter,
                                           public ICollisionTriggerExit {
public:
    DURN_DESCRIBABLE(UnsubscribePlayerTriggerView)

    // The relay whose contacts count; the object's own when none is given.
    engine::Ref<durnhold::Trigger> Trigger;
    engine::LayerMask PlayerLayer = 0; // bit n: objects on layer n count

    void Inject(TimeEntity* timeEntity, PlayerEntity* player)
    {
        m_TimeEntity = timeEntity;
        m_Player = player;
    }

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    // Resumes the clock and releases the hero.
    void Disable();

    template <class V>
    void Describe(V& v)
    {
        v("PlayerLayer", PlayerLayer);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Leave();

    TimeEntity* m_TimeEntity = nullptr; // the project's clock, which outlives every scene
    PlayerEntity* m_Player = nullptr;   // the game scene's hero service, which outlives its objects
    engine::Ref<durnhold::Trigger> m_Registered;
};

} // namespace durnhold
