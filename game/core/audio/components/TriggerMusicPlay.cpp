#include "game/core/audio/components/TriggerMusicPlay.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"

namespace durnhold {

void TriggerMusicPlay::OnStarted()
{
    engine::SceneObject* object = Trigger.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), Trigger);
    CollisionTriggerBase* relay = object ? object->GetComponent<CollisionTriggerBase>() : nullptr;
    if (!relay) {
        Log::e("TriggerMusicPlay on \"" + Owner().Name() + "\": field 'Trigger': no contact relay at \"" + Trigger + "\"");
        return;
    }
    relay->SetHandlerEnter(this);
    m_Registered = relay;
}

void TriggerMusicPlay::OnDestroyed()
{
    if (CollisionTriggerBase* relay = m_Registered.Get())
        relay->RemoveHandlerEnter(this);
    m_Registered.Reset();
}

void TriggerMusicPlay::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider&)
{
    AdvancedAudioManager::Play(ClipContext, AudioContext(Owner().Position(), is3D, &Owner()));
}

} // namespace durnhold
