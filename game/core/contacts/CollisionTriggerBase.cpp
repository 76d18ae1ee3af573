/*
 * Keeps one list of handlers for enters and one for exits, and calls through them when a contact
 * is reported. Both lists draw ids from the same counter and grow only at the end, so each stays
 * sorted by id, which the binary search in Dispatch relies on. The lists hold plain pointers, so a
 * handler must be removed before it is destroyed.
 */
#include "game/core/contacts/CollisionTriggerBase.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/ICollisionTriggerExit.h"

namespace durnhold {
namespace {
template <class List, class H>
void RemoveFirst(List& list, H* handler)
{
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.handler == handler; });
    if (it != list.end())
        list.erase(it);
}

template <class List>
auto Handlers(const List& list)
{
    // The decltype operand is not evaluated, so naming front() is fine even for an empty list.
    std::vector<decltype(list.front().handler)> out;
    out.reserve(list.size());
    for (const auto& r : list)
        out.push_back(r.handler);
    return out;
}
} // namespace

// Walking the live list by position would let a handler that removes itself shift the next one into the slot
// just called, so that one would miss the contact. Walking by registration id instead finds the first
// registration after the last one called, wherever the list has moved it.
template <class H, class Call>
void CollisionTriggerBase::Dispatch(const std::vector<Registration<H>>& list, Call call)
{
    // Ids start at 1, so 0 comes before every registration. With ids 1, 2 and 3, if the first
    // handler removes itself during its call, the next search looks for an id above 1 and finds 2,
    // now at index 0.
    std::uint64_t last = 0;
    for (;;) {
        auto next = std::upper_bound(list.begin(), list.end(), last,
                                     [](std::uint64_t id, const Registration<H>& r) { return id < r.id; });
        if (next == list.end())
            return;
        // Saved before the call, since the handler may add or remove registrations and so
        // invalidate the iterator.
        last = next->id;
        call(*next->handler);
    }
}

void CollisionTriggerBase::SetHandlerEnter(ICollisionTriggerEnter* handler)
{
    // Null is kept out of the list because Dispatch dereferences each entry it reaches.
    if (handler)
        m_HandlerEnter.push_back({handler, ++m_NextId});
}

void CollisionTriggerBase::SetHandlerExit(ICollisionTriggerExit* handler)
{
    if (handler)
        m_HandlerExit.push_back({handler, ++m_NextId});
}

void CollisionTriggerBase::RemoveHandlerEnter(ICollisionTriggerEnter* handler) { RemoveFirst(m_HandlerEnter, handler); }
void CollisionTriggerBase::RemoveHandlerExit(ICollisionTriggerExit* handler) { RemoveFirst(m_HandlerExit, handler); }

void CollisionTriggerBase::InvokeEnter(engine::Collider& collider)
{
    Dispatch(m_HandlerEnter, [&](ICollisionTriggerEnter& h) { h.OnHandleTriggerEnter(*this, collider); });
}

void CollisionTriggerBase::InvokeExit(engine::Collider& collider)
{
    Dispatch(m_HandlerExit, [&](ICollisionTriggerExit& h) { h.OnHandleTriggerExit(*this, collider); });
}

void CollisionTriggerBase::SetState(bool state)
{
    SetEnabled(state);
    // The relay itself is switched even when no collider is found.
    if (engine::Collider* collider = Collider())
        collider->SetEnabled(state);
}

engine::Collider* CollisionTriggerBase::Collider()
{
    engine::Collider* cached = m_CachedCollider.Get();
    // A search that found nothing is repeated on the next call, so a collider added later is still
    // picked up.
    if (!cached || cached->IsDestroyed()) {
        cached = Owner().GetComponentInChildren<engine::Collider>(true);
        m_CachedCollider = cached;
    }
    return cached;
}

std::vector<ICollisionTriggerEnter*> CollisionTriggerBase::HandlerEnter() const { return Handlers(m_HandlerEnter); }
std::vector<ICollisionTriggerExit*> CollisionTriggerBase::HandlerExit() const { return Handlers(m_HandlerExit); }

} // namespace durnhold
