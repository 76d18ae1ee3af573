/*
 * Requests its sound once at start, flat and at the origin, riding on no object.
 */
#include "game/core/audio/components/PlaySound.h"

#include "game/core/audio/AdvancedAudioManager.h"

namespace durnhold {

void PlaySound::OnStarted()
{
    if (PlayOnStart)
        AdvancedAudioManager::Play(AudioContext, durnhold::AudioContext::Default());
}

} // namespace durnhold
