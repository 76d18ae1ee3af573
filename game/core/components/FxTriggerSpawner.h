#pragma once
// Makes an effect at a spawn point each time its relay reports a contact, turned to face left when the other
// collider is at or right of the relay's own, and plays its sound. It leaves the relay's list when it goes,
// so a relay that outlives it never calls it.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/TriggerRelayLink.h"

namespace durnhold {

class FxTriggerSpawner final : public engine::Component, public engine::assets::Describable, public ICollisionTriggerEnter {
public:
    DURN_DESCRIBABLE(FxTriggerSpawner)

    std::string Trigger;    // path from this object to the relay; empty: this object
    std::string SpawnPoint; // path from this object; empty: this object
    const engine::templates::Template* FxPrefab = nullptr;
    bool CanBeReversed = false;
    AudioClipContext Sound;

    template <class V>
    void Describe(V& v)
    {
        v("Trigger", Trigger);
        v("SpawnPoint", SpawnPoint);
        v("FxPrefab", FxPrefab);
        v("CanBeReversed", CanBeReversed);
        v("Sound", Sound);
    }

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    TriggerRelayLink m_Registered;
};

} // namespace durnhold
