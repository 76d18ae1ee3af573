/*
 * Registers itself as the enter and exit handler of a contact trigger and shows or hides one
 * object as colliders on PlayerLayer come and go. The object starts hidden and is hidden again
 * when the component is disabled. m_Registered keeps the trigger found at start, so teardown
 * removes the handlers from that same one.
 */
#include "game/screens/hud/ShowObjectPlayerOffsetTriggerView.h"

#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/hero/PlayerEntity.h"
#include "game/units/IUnitEntity.h"

namespace durnhold {

void ShowObjectPlayerOffsetTriggerView::OnStarted()
{
    if (CollisionTriggerBase* trigger = Trigger.Get(Owner(), true)) {
        trigger->SetHandlerEnter(this);
        trigger->SetHandlerExit(this);
        m_Registered = trigger;
    }
    SetShown(false);
}

void ShowObjectPlayerOffsetTriggerView::SetShown(bool shown)
{
    if (engine::SceneObject* o = ShowingObject.Get(Owner()))
        o->SetActive(shown);
}

void ShowObjectPlayerOffsetTriggerView::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collision)
{
    if (!LayerMaskExtensions::Contains(PlayerLayer, collision))
        return;
    engine::SceneObject* o = ShowingObject.Get(Owner());
    if (!o)
        return;
    const IUnitEntity* hero = Entity ? Entity->HeroEntity() : nullptr;
    // Without a hero the offset is added to a default Vec2 instead.
    const engine::Vec2 at = hero ? hero->Position() : engine::Vec2{};
    // Placed before activation so it does not appear at its old spot first; it is not moved again
    // until the next enter.
    o->SetPosition(at + Offset);
    o->SetActive(true);
}

void ShowObjectPlayerOffsetTriggerView::OnHandleTriggerExit(CollisionTriggerBase&, engine::Collider& collision)
{
    if (LayerMaskExtensions::Contains(PlayerLayer, collision))
        SetShown(false);
}

void ShowObjectPlayerOffsetTriggerView::OnDisabled() { SetShown(false); }

void ShowObjectPlayerOffsetTriggerView::OnDestroyed()
{
    // The trigger would otherwise call a handler that is gone.
    if (CollisionTriggerBase* trigger = m_Registered.Get()) {
        trigger->RemoveHandlerEnter(this);
        trigger->RemoveHandlerExit(this);
    }
    m_Registered.Reset();
}

} // namespace durnhold
