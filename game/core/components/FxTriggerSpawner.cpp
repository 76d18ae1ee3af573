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
    engine::SceneObject* object = Trigger.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), Trigger);
    CollisionTriggerBase* relay = object ? object->GetComponent<CollisionTriggerBase>() : nullptr;
    if (!relay) {
        Log::e("FxTriggerSpawner on \"" + Owner().Name() + "\": field 'Trigger': no contact relay at \"" + Trigger + "\"");
        return;
    }
    relay->SetHandlerEnter(this);
    m_Registered = relay;
}

void FxTriggerSpawner::OnDestroyed()
{
    if (CollisionTriggerBase* relay = m_Registered.Get())
        relay->RemoveHandlerEnter(this);
    m_Registered.Reset();
}

void FxTriggerSpawner::OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision)
{
    if (&trigger != m_Registered.Get())
        return;
    engine::SceneObject* point = SpawnPoint.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), SpawnPoint);
    if (!FxPrefab || !point) {
        Log::e("FxTriggerSpawner on \"" + Owner().Name() + "\": " + (FxPrefab ? "field 'SpawnPoint': no object at \"" + SpawnPoint + "\"" : std::string("field 'FxPrefab': missing")));
        return;
    }
    engine::SceneObject& fx = engine::templates::Instantiate(*FxPrefab, Owner().OwnerScene(), point->Position(), 0.0f, nullptr);
    const engine::Collider* own = trigger.Collider();
    const float ownX = own ? own->Owner().Position().x : trigger.Owner().Position().x;
    if (CanBeReversed && collision.Owner().Position().x >= ownX)
        fx.SetRotation(180.0f); // its right axis points left
    if (Sound.Clip)
        AdvancedAudioManager::Play(Sound, AudioContext::Default());
}

} // namespace durnhold
