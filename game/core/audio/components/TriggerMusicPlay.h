#pragma once
// Plays its sound at its object on every contact its relay reports (no layer test of its own). The sound
// rides on this object on a channel of its own, so two contacts in a row give two sounds.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/TriggerRelayLink.h"

namespace durnhold {

class TriggerMusicPlay final : public engine::Component, public engine::assets::Describable, public ICollisionTriggerEnter {
public:
    DURN_DESCRIBABLE(TriggerMusicPlay)

    std::string Trigger; // path from this object to the relay; empty: this object
    AudioClipContext ClipContext;
    bool is3D = false;

    template <class V>
    void Describe(V& v)
    {
        v("Trigger", Trigger);
        v("ClipContext", ClipContext);
        v("is3D", is3D);
    }

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collider) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    TriggerRelayLink m_Registered;
};

} // namespace durnhold
