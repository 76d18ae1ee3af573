/*
 * Looks the mixer groups up by their configured names on every call, caching nothing; without a
 * mixer both are null.
 */
#include "game/core/audio/GameAudioSettings.h"

#include "engine/audio/AudioMixer.h"

namespace durnhold {

engine::audio::AudioMixerGroup* GameAudioSettings::SoundGroup() const
{
    return AudioMixer ? AudioMixer->FindGroup(SoundMixerGroup) : nullptr;
}

engine::audio::AudioMixerGroup* GameAudioSettings::MusicGroup() const
{
    return AudioMixer ? AudioMixer->FindGroup(MusicMixerGroup) : nullptr;
}

} // namespace durnhold
