#pragma once
// A contact relay: turns the engine's contact hooks on its object into calls on ordered lists of handlers, and
// switches the contact on and off with its collider. Gameplay code listens here, never to the physics hooks.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
}

namespace durnhold {

class ICollisionTriggerEnter;
class ICollisionTriggerExit;

class CollisionTriggerBase : public engine::Component {
public:
    // Room for the usual one handler of each kind, taken where the relay is made: a handler that registers
    // in its created hook (a pooled copy's first use) then grows nothing.
    CollisionTriggerBase()
    {
        m_HandlerEnter.reserve(1);
        m_HandlerExit.reserve(1);
    }

    // Appends; a handler added twice is called twice.
    void SetHandlerEnter(ICollisionTriggerEnter* handler);
    void SetHandlerExit(ICollisionTriggerExit* handler);
    // Removes the first registration; an absent handler changes nothing.
    void RemoveHandlerEnter(ICollisionTriggerEnter* handler);
    void RemoveHandlerExit(ICollisionTriggerExit* handler);

    // Every handler registered when the call begins, and not removed before its turn, is called once per
    // registration, in list order; handlers added during the call are called too, after them.
    void InvokeEnter(engine::Collider& collider);
    void InvokeExit(engine::Collider& collider);

    void Enable() { SetState(true); }
    void Disable() { SetState(false); }
    // Switches this relay and its collider, so that a switched-off object produces no contacts.
    void SetState(bool state);

    // The first collider on this object or its children, found on first use and again once it is destroyed.
    engine::Collider* Collider();

    std::vector<ICollisionTriggerEnter*> HandlerEnter() const;
    std::vector<ICollisionTriggerExit*> HandlerExit() const;

private:
    template <class H>
    struct Registration {
        H* handler;
        std::uint64_t id; // grows with every registration: the list is always sorted by it
    };

    template <class H, class Call>
    static void Dispatch(const std::vector<Registration<H>>& list, Call call);

    std::vector<Registration<ICollisionTriggerEnter>> m_HandlerEnter;
    std::vector<Registration<ICollisionTriggerExit>> m_HandlerExit;
    std::uint64_t m_NextId = 0;
    engine::Ref<engine::Collider> m_CachedCollider;
};

} // namespace durnhold
