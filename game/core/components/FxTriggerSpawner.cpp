/*
 * Registers with a relay on creation and answers its contacts with an effect and a sound. A
 * missing prefab or spawn point is logged and ends the call before either is made.
 */
#include "game/core/components/FxTriggerSpawner.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"

namespace durnhold {

void FxTriggerSpawner::OnCreated()
{
    m_Registered.ListenAt("FxTriggerSpawner", Owner(), Trigger, this);
}

void FxTriggerSpawner::OnDestroyed()
{
    m_Registered.Release();
}

void FxTriggerSpawner::OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision)
{
    // Contacts from a trigger other than the linked relay are ignored.
    if (&trigger != m_Registered.Relay())
        return;
    engine::SceneObject* point = SpawnPoint.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), SpawnPoint);
    if (!FxPrefab || !point) {
        Log::e("FxTriggerSpawner on \"" + Owner().Name() + "\": " + (FxPrefab ? "field 'SpawnPoint': no object at \"" + SpawnPoint + "\"" : std::string("field 'FxPrefab': missing")));
        return;
    }
    engine::SceneObject& fx = engine::templates::Instantiate(*FxPrefab, Owner().OwnerScene(), point->Position(), 0.0f, nullptr);
    const engine::Collider* own = trigger.Collider();
    // Without a collider of its own, the relay's object gives the position to compare.
    const float ownX = own ? own->Owner().Position().x : trigger.Owner().Position().x;
    // Equal positions also turn the effect: with ownX at 4, a collider at 4 or 5 reverses it, one
    // at 3 does not.
    if (CanBeReversed && collision.Owner().Position().x >= ownX)
        fx.SetRotation(180.0f); // its right axis points left
    if (Sound.Clip)
        AdvancedAudioManager::Play(Sound, AudioContext::Default());
}

} // namespace durnhold
