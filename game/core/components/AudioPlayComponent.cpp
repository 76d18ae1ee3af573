/*
 * Stores the given clip in Context before playing, so a later Play() repeats that clip.
 */
#include "game/core/components/AudioPlayComponent.h"

#include "game/core/audio/AdvancedAudioManager.h"

namespace durnhold {

void AudioPlayComponent::PlaySound(engine::audio::AudioClip* clip)
{
    Context.Clip = clip;
    AdvancedAudioManager::Play(Context, AudioContext::Default(), false, {});
}

} // namespace durnhold
