/*
 * Listens on the zone's relay from start to destruction and, on an entry, places the entering
 * object's grandparent just beyond that object, on the side away from the zone.
 */
#include "game/wall/contacts/PushTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/contacts/CollisionTriggerBase.h"

namespace durnhold {

void PushTrigger::OnStarted()
{
    m_Trigger.ListenAt("PushTrigger", Owner(), TriggerPath, this);
}

void PushTrigger::OnDestroyed()
{
    m_Trigger.Release();
}

void PushTrigger::OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collider)
{
    const engine::Rigidbody* body = collider.AttachedRigidbody();
    if (!body || body->Type() == engine::BodyType::Static)
        return;
    engine::SceneObject& object = collider.Owner();
    engine::SceneObject* parent = object.Parent();
    engine::SceneObject* grandparent = parent ? parent->Parent() : nullptr;
    // An object less than two levels deep has no grandparent to move and is ignored.
    if (!grandparent)
        return;
    const float a = trigger.Owner().Position().y;
    const engine::Vec2 at = object.Position();
    // Zone at y 5, collider at y 3, multiplier 1: the grandparent lands at y 2. Equal heights push
    // up.
    const float d = a > at.y ? -PushMultiplier : PushMultiplier;
    grandparent->SetPosition({at.x, at.y + d});
}

} // namespace durnhold
