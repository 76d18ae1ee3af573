/*
 * Registers itself with its source for both kinds of contact, and forwards each call to its own
 * handler lists. m_Registered keeps registration and removal paired, so repeated calls to either
 * don't add up.
 */
#include "game/core/contacts/ContactProvider.h"

namespace durnhold {

void ContactProvider::OnCreated() { Register(); }

void ContactProvider::OnDestroyed() { Unregister(); }

void ContactProvider::SetSource(CollisionTriggerBase* source)
{
    // Before creation the new source is only stored; OnCreated registers with it.
    const bool wasRegistered = m_Registered;
    // Must come before the assignment, while m_Source still names the old relay.
    Unregister();
    m_Source = source;
    if (wasRegistered)
        Register();
}

void ContactProvider::Register()
{
    CollisionTriggerBase* source = m_Source.Get();
    // Listening to itself would make each InvokeEnter call itself again without end.
    if (m_Registered || !source || source == this)
        return;
    source->SetHandlerEnter(this);
    source->SetHandlerExit(this);
    m_Registered = true;
}

void ContactProvider::Unregister()
{
    if (!m_Registered)
        return;
    m_Registered = false;
    if (CollisionTriggerBase* source = m_Source.Get()) {
        source->RemoveHandlerEnter(this);
        source->RemoveHandlerExit(this);
    }
}

void ContactProvider::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collision) { InvokeEnter(collision); }
void ContactProvider::OnHandleTriggerExit(CollisionTriggerBase&, engine::Collider& collision) { InvokeExit(collision); }

} // namespace durnhold
