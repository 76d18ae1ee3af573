#pragma once
// A component's hold on the contact relay it listens to: the relay on its own object (an empty path) or on
// the object at a path below it, handed the component as enter (and exit) handler, and let go of once.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/core/contacts/CollisionTriggerBase.h"

namespace durnhold {

class ICollisionTriggerEnter;
class ICollisionTriggerExit;

class TriggerRelayLink {
public:
    TriggerRelayLink() = default;
    ~TriggerRelayLink() { Release(); }
    TriggerRelayLink(const TriggerRelayLink&) = delete;
    TriggerRelayLink& operator=(const TriggerRelayLink&) = delete;

    // The object a relay path names from owner, read as data paths are ("a/b", ".", ".."): owner for an empty path.
    static engine::SceneObject* At(engine::SceneObject& owner, std::string_view path);
    // The relay of kind T on that object, or none.
    template <class T = CollisionTriggerBase>
    static T* Find(engine::SceneObject& owner, std::string_view path)
    {
        engine::SceneObject* at = At(owner, path);
        return at ? at->GetComponent<T>() : nullptr;
    }

    // Hands the handlers to relay (none: nothing) after letting go of the one held; answers relay.
    CollisionTriggerBase* Listen(CollisionTriggerBase* relay, ICollisionTriggerEnter* enter, ICollisionTriggerExit* exit = nullptr);
    // Listens to the relay at path from owner; a missing one is logged as
    // "<who> on \"<object>\": field 'Trigger': no contact relay at \"<path>\"".
    CollisionTriggerBase* ListenAt(std::string_view who, engine::SceneObject& owner, const std::string& path, ICollisionTriggerEnter* enter,
                                   ICollisionTriggerExit* exit = nullptr);
    // Takes the handlers off the relay, if it is still there.
    void Release();

    CollisionTriggerBase* Relay() const { return m_Relay.Get(); }

private:
    engine::Ref<CollisionTriggerBase> m_Relay;
    ICollisionTriggerEnter* m_Enter = nullptr;
    ICollisionTriggerExit* m_Exit = nullptr;
};

} // namespace durnhold
