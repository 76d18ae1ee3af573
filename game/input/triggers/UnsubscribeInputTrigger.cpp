/*
 * Joins a contact relay at start, turns its enter and exit calls into locking and unlocking the
 * gameplay input, and leaves the relay on destruction.
 */
#include "game/input/triggers/UnsubscribeInputTrigger.h"

#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"

namespace durnhold {

void UnsubscribeInputTrigger::OnStarted()
{
    CollisionTriggerBase* trigger = Trigger.Get();
    // Without a relay the zone stays inert, and m_Registered stays empty for OnDestroyed.
    if (!trigger)
        return;
    trigger->SetHandlerEnter(this);
    trigger->SetHandlerExit(this);
    m_Registered = trigger;
}

void UnsubscribeInputTrigger::OnDestroyed()
{
    // Uses the remembered relay, since Trigger may have been changed after the start.
    if (CollisionTriggerBase* trigger = m_Registered.Get()) {
        trigger->RemoveHandlerEnter(this);
        trigger->RemoveHandlerExit(this);
    }
    m_Registered = nullptr;
}

void UnsubscribeInputTrigger::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collision)
{
    if (m_Input && LayerMaskExtensions::Contains(Layer, collision))
        m_Input->LockAllExcept(nullptr);
}

void UnsubscribeInputTrigger::OnHandleTriggerExit(CollisionTriggerBase&, engine::Collider& collision)
{
    // The same layer test as on entry, so an object that could not lock cannot unlock.
    if (m_Input && LayerMaskExtensions::Contains(Layer, collision))
        m_Input->UnlockAll();
}

} // namespace durnhold
