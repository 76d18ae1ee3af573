/*
 * Hands its owner to the audio manager as listener target at start.
 */
#include "game/core/audio/components/AudioListenerMover.h"

#include "game/core/audio/AdvancedAudioManager.h"

namespace durnhold {

void AudioListenerMover::OnStarted() { AdvancedAudioManager::UpdateListener(Owner()); }

} // namespace durnhold
