/*
 * Turns contacts reported by a relay into a pause of the clock and a cut of the hero's input.
 * Enabling registers this object for enter and exit, a matching exit or a disable goes through
 * Disable() to release both services, and Leave() takes the registration back.
 */
#include "game/hero/triggers/UnsubscribePlayerTriggerView.h"

#include "engine/core/SceneObject.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/time/TimeEntity.h"
#include "game/hero/PlayerEntity.h"

namespace durnhold {

void UnsubscribePlayerTriggerView::OnEnabled()
{
    if (!Trigger)
        Trigger = Owner().GetComponent<durnhold::Trigger>();
    durnhold::Trigger* trigger = Trigger.Get();
    if (!trigger)
        return;
    trigger->SetHandlerEnter(this);
    trigger->SetHandlerExit(this);
    // Remembers the relay that was really used, so Leave() finds it even if Trigger is pointed
    // elsewhere meanwhile.
    m_Registered = trigger;
}

void UnsubscribePlayerTriggerView::OnDisabled()
{
    Disable();
    Leave();
}

void UnsubscribePlayerTriggerView::OnDestroyed() { Leave(); }

void UnsubscribePlayerTriggerView::Leave()
{
    if (durnhold::Trigger* trigger = m_Registered.Get()) {
        trigger->RemoveHandlerEnter(this);
        trigger->RemoveHandlerExit(this);
    }
    // With the reference cleared, the Leave() from OnDestroyed() after an earlier OnDisabled()
    // does nothing.
    m_Registered.Reset();
}

void UnsubscribePlayerTriggerView::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collision)
{
    if (!LayerMaskExtensions::Contains(PlayerLayer, collision))
        return;
    if (m_TimeEntity)
        m_TimeEntity->Pause(this);
    if (m_Player)
        m_Player->Unsubscribe(this);
}

void UnsubscribePlayerTriggerView::OnHandleTriggerExit(CollisionTriggerBase&, engine::Collider& collision)
{
    if (LayerMaskExtensions::Contains(PlayerLayer, collision))
        Disable();
}

void UnsubscribePlayerTriggerView::Disable()
{
    if (m_TimeEntity)
        m_TimeEntity->Play(this);
    if (m_Player)
        m_Player->Subscribe(this);
}

} // namespace durnhold
