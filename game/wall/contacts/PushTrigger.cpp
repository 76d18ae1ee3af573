#include "game/wall/contacts/PushTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/log/Log.h"

namespace durnhold {

void PushTrigger::OnStarted()
{
    engine::SceneObject* object = TriggerPath.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), TriggerPath);
    CollisionTriggerBase* relay = object ? object->GetComponent<CollisionTriggerBase>() : nullptr;
    if (!relay) {
        Log::e("PushTrigger on \"" + Owner().Name() + "\": field 'Trigger': no contact relay at \"" + TriggerPath + "\"");
        return;
    }
    relay->SetHandlerEnter(this);
    m_Trigger = relay;
}

void PushTrigger::OnDestroyed()
{
    if (CollisionTriggerBase* relay = m_Trigger.Get())
        relay->RemoveHandlerEnter(this);
    m_Trigger.Reset();
}

void PushTrigger::OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collider)
{
    const engine::Rigidbody* body = collider.AttachedRigidbody();
    if (!body || body->Type() == engine::BodyType::Static)
        return;
    engine::SceneObject& object = collider.Owner();
    engine::SceneObject* parent = object.Parent();
    engine::SceneObject* grandparent = parent ? parent->Parent() : nullptr;
    if (!grandparent)
        return;
    const float a = trigger.Owner().Position().y;
    const engine::Vec2 at = object.Position();
    const float d = a > at.y ? -PushMultiplier : PushMultiplier;
    grandparent->SetPosition({at.x, at.y + d});
}

} // namespace durnhold
