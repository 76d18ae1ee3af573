/*
 * Listens to the relay that Trigger leads to from start until destruction, and asks the audio
 * manager for a sound at the owner's current position on each contact.
 */
#include "game/core/audio/components/TriggerMusicPlay.h"

#include "engine/core/SceneObject.h"
#include "game/core/audio/AdvancedAudioManager.h"

namespace durnhold {

void TriggerMusicPlay::OnStarted()
{
    m_Registered.ListenAt("TriggerMusicPlay", Owner(), Trigger, this);
}

void TriggerMusicPlay::OnDestroyed()
{
    m_Registered.Release();
}

void TriggerMusicPlay::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider&)
{
    AdvancedAudioManager::Play(ClipContext, AudioContext(Owner().Position(), is3D, &Owner()));
}

} // namespace durnhold
