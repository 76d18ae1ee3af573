/*
 * Tracks whether a counted object is in the zone and lets the interaction input through only then.
 * Contacts come from a relay found by path, pass the layer mask, and reach the virtual enter and
 * exit methods, which switch the prompt objects and the zone flag. Subclasses supply the action
 * and call these base versions when they override them.
 */
#include "game/wall/story/InteractionTriggerView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"

namespace durnhold {

void InteractionTriggerView::OnCreated() { Register(); }

void InteractionTriggerView::Register()
{
    // Called both at creation and at start, so a relay already found is not listened to twice.
    if (!m_Trigger.Relay())
        m_Trigger.Listen(TriggerRelayLink::Find(Owner(), TriggerPath), this, this);
}

void InteractionTriggerView::OnStarted()
{
    // Fields written after creation (a template's data) name the relay only now.
    Register();
    if (m_Input)
        m_InteractConnection = m_Input->OnInteract().AddScoped([this] {
            // The input event is not tied to a place; this flag keeps distant zones from answering
            // the same press.
            if (m_IsInZone)
                OnInteract();
        });
    // Paths that resolve to nothing are skipped, so the list may be shorter than the paths.
    m_ZoneObjects.clear();
    for (const std::string& path : ZoneObjectPaths)
        if (engine::SceneObject* object = engine::ui::PersistentCall::Resolve(Owner(), path))
            m_ZoneObjects.emplace_back(object);
    SetZoneObjectsActive(false);
}

void InteractionTriggerView::OnDestroyed()
{
    m_Trigger.Release();
    m_InteractConnection = {};
}

void InteractionTriggerView::SetZoneObjectsActive(bool active)
{
    // A prompt object destroyed meanwhile gives null and is passed over.
    for (const auto& ref : m_ZoneObjects)
        if (engine::SceneObject* object = ref.Get())
            object->SetActive(active);
}

void InteractionTriggerView::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collision)
{
    if (LayerMaskExtensions::Contains(LayerMask, collision))
        OnEnterZone();
}

void InteractionTriggerView::OnHandleTriggerExit(CollisionTriggerBase&, engine::Collider& collision)
{
    if (LayerMaskExtensions::Contains(LayerMask, collision))
        OnExitZone();
}

void InteractionTriggerView::OnEnterZone()
{
    SetZoneObjectsActive(true);
    m_IsInZone = true;
}

void InteractionTriggerView::OnExitZone()
{
    SetZoneObjectsActive(false);
    m_IsInZone = false;
}

} // namespace durnhold
