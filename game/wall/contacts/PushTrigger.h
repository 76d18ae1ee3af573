#pragma once
// A zone that sets back whatever enters it: the entering collider's grandparent is placed PushMultiplier
// below the collider when the zone lies above it, above it otherwise. Only colliders on a moving body
// (dynamic or kinematic) are pushed: the engine also reports resting bodies that overlap a zone, and a
// zone must not shift the scenery it was placed against.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/TriggerRelayLink.h"

namespace durnhold {

class CollisionTriggerBase;

class PushTrigger final : public engine::Component, public engine::assets::Describable, public ICollisionTriggerEnter {
public:
    DURN_DESCRIBABLE(PushTrigger)

    float PushMultiplier = 1.0f; // world units
    std::string TriggerPath;     // the zone's relay (a Trigger), by path; empty: this object

    template <class V>
    void Describe(V& v)
    {
        v("PushMultiplier", PushMultiplier);
        v("Trigger", TriggerPath);
    }

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collider) override;
    bool IsRegistered() const { return m_Trigger.Relay() != nullptr; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    TriggerRelayLink m_Trigger;
};

} // namespace durnhold
