/*
 * Opens a letter on the interaction press while a counted object is in the zone. The letter's view
 * is made hidden at start; a press waits briefly, shows it, hands it the note key and records the
 * key in the profile. Contacts arrive through a relay found by path and switch the prompt and the
 * zone flag. The view is reused, so later presses show the same one again.
 */
#include "game/wall/story/LetterTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/wall/story/ILetterView.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {
namespace {
// Searches depth first: the object's own components, then each child's subtree in order, so the
// first match wins. Null means that nothing in the tree implements the interface.
ILetterView* LetterOf(engine::SceneObject& view)
{
    for (const auto& c : view.Components())
        if (auto* letter = dynamic_cast<ILetterView*>(c.get()))
            return letter;
    for (engine::SceneObject* child : view.Children())
        if (child)
            if (ILetterView* letter = LetterOf(*child))
                return letter;
    return nullptr;
}
} // namespace

void LetterTrigger::OnCreated() { Register(); }

void LetterTrigger::Register()
{
    // Runs at creation and again at start, when the path may have been filled in; a relay found
    // the first time is kept.
    if (!m_Trigger.Relay())
        m_Trigger.Listen(TriggerRelayLink::Find(Owner(), TriggerPath), this, this);
}

void LetterTrigger::OnStarted()
{
    Register();
    // A zone made without a container still gets a plain letter.
    InjectedCreatingPrefabsFactory plain;
    if (ViewPrefab)
        m_View = (m_Factory ? m_Factory : &plain)->Instantiate(*ViewPrefab, &Owner());
    // A visible view would make OnInteract refuse every press, since it takes an active view for
    // an open letter.
    if (engine::SceneObject* view = m_View.Get())
        view->SetActive(false);
    // The handler starts a coroutine and does not wait for it, so the input event is not held up
    // by the delay.
    if (m_Input)
        m_InteractConnection = m_Input->OnInteract().AddScoped([this] { OnInteract().Forget(); });
    if (!ZoneObjectPath.empty())
        m_ZoneObject = engine::ui::PersistentCall::Resolve(Owner(), ZoneObjectPath);
    SetZoneObject(false);
}

void LetterTrigger::OnDestroyed()
{
    m_Trigger.Release();
    m_InteractConnection = {};
}

void LetterTrigger::SetZoneObject(bool active)
{
    if (engine::SceneObject* zone = m_ZoneObject.Get())
        zone->SetActive(active);
}

void LetterTrigger::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collision)
{
    // Objects of other layers neither show the prompt nor set the flag.
    if (!LayerMaskExtensions::Contains(LayerMask, collision))
        return;
    SetZoneObject(true);
    m_IsInZone = true;
}

void LetterTrigger::OnHandleTriggerExit(CollisionTriggerBase&, engine::Collider& collision)
{
    if (!LayerMaskExtensions::Contains(LayerMask, collision))
        return;
    SetZoneObject(false);
    m_IsInZone = false;
}

engine::async::Task<void> LetterTrigger::OnInteract()
{
    engine::SceneObject* view = m_View.Get();
    // A second press during the short wait would open the letter twice.
    if (!m_IsInZone || !view || view->ActiveSelf() || m_IsOpening)
        co_return;
    m_IsOpening = true;
    co_await engine::async::Delay(0.1);
    // Cleared before the view is checked, so an opening that finds no view does not block later
    // presses.
    m_IsOpening = false;
    // The pointer taken before the wait may be stale, so the reference is asked again.
    view = m_View.Get();
    if (!view)
        co_return;
    view->SetActive(true);
    if (ILetterView* letter = LetterOf(*view))
        letter->Init(NoteKey);
    else
        Log::e("[LetterTrigger] " + Owner().Name() + ": its letter shows no note");
    // The note is recorded even if the view had no letter to show it; without a world or profile
    // this step is skipped.
    if (ProfileEntity* profile = m_World ? m_World->Profile() : nullptr)
        profile->AddLastNoteKey(NoteKey);
}

} // namespace durnhold
