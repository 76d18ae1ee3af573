/*
 * Gathers the components of a unit's object once, on creation, and reaches them later through
 * references that are checked before use. The model sets velocity, position and facing here and
 * reads back contacts, velocity and a cached position. The view also registers itself with the
 * contact relay and takes itself off again when it is destroyed.
 */
#include "game/units/UnitView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/units/UnitEntity.h"
#include "game/units/points/Waypoint.h"

namespace durnhold {
namespace {
// Room for one collider's points on top of what is already written; grown when a collider fills it.
constexpr size_t ContactChunk = 16;
// Made at once: a unit in a packed crowd touches up to about this many points, so a crowd that presses
// closer in some later frame does not allocate then.
constexpr size_t InitialContacts = 32;

template <class T>
std::vector<engine::Ref<T>> RefsInChildren(const engine::SceneObject& object)
{
    std::vector<T*> found;
    object.GetComponentsInChildren(found, /*includeInactive*/ true);
    return {found.begin(), found.end()};
}
} // namespace

void UnitView::OnCreated()
{
    engine::SceneObject& object = Owner();
    Rigidbody = object.GetComponentInChildren<engine::Rigidbody>(true);
    Animator = object.GetComponentInChildren<engine::Animator>(true);
    Trigger = object.GetComponentInChildren<CollisionTriggerBase>(true);
    OutlineRenderer = object.GetComponentInChildren<engine::SpriteRenderer>(true);
    Colliders = RefsInChildren<engine::Collider>(object);
    Waypoints = RefsInChildren<Waypoint>(object);
    m_Contacts.resize(InitialContacts);
    if (CollisionTriggerBase* trigger = Trigger.Get()) {
        trigger->SetHandlerEnter(this);
        trigger->SetHandlerExit(this);
        // Remembered apart from Trigger, so OnDestroyed unregisters from the very relay the
        // handlers were set on.
        m_Registered = trigger;
    }
}

void UnitView::OnDestroyed()
{
    if (CollisionTriggerBase* trigger = m_Registered.Get()) {
        trigger->RemoveHandlerEnter(this);
        trigger->RemoveHandlerExit(this);
    }
    m_Registered.Reset();
}

UnitEntity* UnitView::Entity() const { return m_Entity.Get(); }
void UnitView::SetEntity(UnitEntity* entity) { m_Entity = entity; }

// Position answers from this copy, so movement by physics shows only after the next call.
void UnitView::UpdatePosition() { m_InternalPosition = Owner().Position(); }

CollisionTriggerBase* UnitView::TriggerBase() const { return Trigger.Get(); }

std::span<const engine::ContactPoint> UnitView::Contacts()
{
    size_t used = 0;
    for (const engine::Ref<engine::Collider>& ref : Colliders) {
        const engine::Collider* collider = ref.Get();
        if (!collider)
            continue;
        while (true) {
            // With 20 points written and 32 slots, 20 + 16 exceeds 32, so the buffer doubles to
            // 64. It is not shrunk afterwards, so later calls reuse the room.
            if (m_Contacts.size() < used + ContactChunk)
                m_Contacts.resize(std::max(used + ContactChunk, m_Contacts.size() * 2));
            const size_t room = m_Contacts.size() - used;
            const int written = collider->GetContacts(std::span(m_Contacts.data() + used, room));
            // Fewer points than room means the collider had no more to give. Otherwise the same
            // collider is asked again from the same offset, so its second answer overwrites the
            // first instead of adding duplicates.
            if (static_cast<size_t>(written) < room) {
                used += static_cast<size_t>(written);
                break;
            }
            // Filled to the brim: there may be more; ask again with twice the room.
            m_Contacts.resize(m_Contacts.size() * 2);
        }
    }
    return {m_Contacts.data(), used};
}

engine::Vec2 UnitView::Position() const { return m_InternalPosition; }

void UnitView::SetPosition(engine::Vec2 position)
{
    Owner().SetPosition(position);
    // Cached at once, so a read before the next UpdatePosition already gives the new place.
    m_InternalPosition = position;
}

engine::Vec2 UnitView::Velocity() const
{
    const engine::Rigidbody* body = Rigidbody.Get();
    return body ? body->Velocity() : engine::Vec2{};
}

void UnitView::SetVelocity(engine::Vec2 velocity)
{
    if (engine::Rigidbody* body = Rigidbody.Get())
        body->SetVelocity(velocity);
}

void UnitView::Push(engine::Vec2 direction)
{
    if (engine::Rigidbody* body = Rigidbody.Get())
        body->ApplyImpulse(direction);
}

void UnitView::RenderMove(engine::Vec2 direction)
{
    // Without sideways movement the last facing stays.
    if (direction.x == 0.0f || !RotateToMoveDirection)
        return;
    engine::Vec2 scale = Owner().LocalScale();
    // The magnitude is taken first, so repeated calls do not flip the view back: a scale of 2
    // becomes -2 when moving left and stays -2 on the next call.
    scale.x = direction.x > 0.0f ? std::fabs(scale.x) : -std::fabs(scale.x);
    Owner().SetLocalScale(scale);
}

IHealthReceiver* UnitView::Receiver() const { return m_Entity.Get(); }

HealthEntity* UnitView::Health() const
{
    UnitEntity* entity = m_Entity.Get();
    return entity ? entity->Health() : nullptr;
}

} // namespace durnhold
