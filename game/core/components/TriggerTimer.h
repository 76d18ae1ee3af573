#pragma once
// Raises its event a while after an object of the counted layers enters its contact relay. Contacts during
// the wait neither restart nor extend it; once it has ended it can run again. Switched off during the wait,
// the wait ends with it, and it can run again.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/TriggerRelayLink.h"

namespace durnhold {

class TriggerTimer final : public engine::Component, public engine::assets::Describable, public ICollisionTriggerEnter {
public:
    DURN_DESCRIBABLE(TriggerTimer)

    std::string Trigger;     // path from this object to the relay; empty: this object
    float Time = 0.0f;       // s of game time
    std::vector<engine::ui::PersistentCall> OnTimeEnd;
    std::uint32_t PlayerLayer = 0; // bit n: objects on layer n count

    template <class V>
    void Describe(V& v)
    {
        v("Trigger", Trigger);
        v("Time", Time);
        v("OnTimeEnd", OnTimeEnd);
        v("PlayerLayer", PlayerLayer);
    }

    bool TimerStarted() const { return m_TimerStarted; }
    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;

protected:
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    engine::async::Routine Wait();

    TriggerRelayLink m_Registered;
    engine::async::RoutineHandle m_Wait;
    bool m_TimerStarted = false;
};

} // namespace durnhold
