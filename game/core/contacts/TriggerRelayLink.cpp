/*
 * Holds one registration with a relay, remembering the relay and both handlers so that Release can
 * undo what Listen did. ListenAt looks the relay up from a path, goes through Listen and logs when
 * none is found.
 */
#include "game/core/contacts/TriggerRelayLink.h"

#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"

namespace durnhold {

engine::SceneObject* TriggerRelayLink::At(engine::SceneObject& owner, std::string_view path)
{
    return path.empty() ? &owner : engine::ui::PersistentCall::Resolve(owner, path);
}

CollisionTriggerBase* TriggerRelayLink::Listen(CollisionTriggerBase* relay, ICollisionTriggerEnter* enter, ICollisionTriggerExit* exit)
{
    // Ends the former registration even when the new relay is null, so a link never holds two.
    Release();
    if (!relay)
        return nullptr;
    // Either handler may be null, and that kind of contact is then not listened to.
    if (enter)
        relay->SetHandlerEnter(enter);
    if (exit)
        relay->SetHandlerExit(exit);
    m_Relay = relay;
    m_Enter = enter;
    m_Exit = exit;
    return relay;
}

CollisionTriggerBase* TriggerRelayLink::ListenAt(std::string_view who, engine::SceneObject& owner, const std::string& path,
                                                 ICollisionTriggerEnter* enter, ICollisionTriggerExit* exit)
{
    CollisionTriggerBase* relay = Listen(Find(owner, path), enter, exit);
    if (!relay)
        Log::e(std::string(who) + " on \"" + owner.Name() + "\": field 'Trigger': no contact relay at \"" + path + "\"");
    return relay;
}

void TriggerRelayLink::Release()
{
    // If the relay is already gone there is nothing to remove from, and only the fields are
    // cleared.
    if (CollisionTriggerBase* relay = m_Relay.Get()) {
        if (m_Enter)
            relay->RemoveHandlerEnter(m_Enter);
        if (m_Exit)
            relay->RemoveHandlerExit(m_Exit);
    }
    // With the fields cleared, a second Release does nothing.
    m_Relay.Reset();
    m_Enter = nullptr;
    m_Exit = nullptr;
}

} // namespace durnhold
