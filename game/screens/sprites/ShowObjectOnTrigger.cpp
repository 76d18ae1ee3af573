/*
 * Registers itself as enter and exit handler of one trigger and turns contacts that match
 * PlayerMask into the object's active state. Until the first such contact the object keeps the
 * state it had.
 */
#include "game/screens/sprites/ShowObjectOnTrigger.h"

#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"

namespace durnhold {

void ShowObjectOnTrigger::OnStarted()
{
    if (CollisionTriggerBase* trigger = Trigger.Get(Owner(), true)) {
        trigger->SetHandlerEnter(this);
        trigger->SetHandlerExit(this);
        // Remembers the trigger that took the handlers, so OnDestroyed unregisters from that one
        // without resolving the path again.
        m_Registered = trigger;
    }
}

void ShowObjectOnTrigger::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collision)
{
    if (!LayerMaskExtensions::Contains(PlayerMask, collision))
        return;
    if (engine::SceneObject* o = StateObject.Get(Owner()))
        o->SetActive(!IsInverse);
}

void ShowObjectOnTrigger::OnHandleTriggerExit(CollisionTriggerBase&, engine::Collider& collision)
{
    if (!LayerMaskExtensions::Contains(PlayerMask, collision))
        return;
    if (engine::SceneObject* o = StateObject.Get(Owner()))
        o->SetActive(IsInverse);
}

void ShowObjectOnTrigger::OnDestroyed()
{
    if (CollisionTriggerBase* trigger = m_Registered.Get()) {
        trigger->RemoveHandlerEnter(this);
        trigger->RemoveHandlerExit(this);
    }
    m_Registered.Reset();
}

} // namespace durnhold
