#include "game/core/audio/FadeMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"

namespace durnhold {

float FadeMixerGroup::GetVolume(const engine::audio::AudioMixer* mixer, std::string_view audioMixerVolumeParam)
{
    float decibels = 0.0f;
    if (mixer)
        mixer->GetFloat(audioMixerVolumeParam, decibels);
    return std::pow(10.0f, decibels / 20.0f);
}

engine::async::Routine FadeMixerGroup::StartFade(engine::audio::AudioMixer* mixer, float targetVolume, std::string audioMixerVolumeParam)
{
    if (!mixer)
        co_return;
    const float current = GetVolume(mixer, audioMixerVolumeParam);
    const float target = std::clamp(targetVolume, SilentVolume, 1.0f);
    float time = 0.0f;
    while (time < FadeSeconds) {
        time += engine::Time::DeltaTime();
        // std::lerp is exact at the end, so the last write is the target itself and not a rounding of it.
        const float volume = std::lerp(current, target, std::clamp(time / FadeSeconds, 0.0f, 1.0f));
        mixer->SetFloat(audioMixerVolumeParam, 20.0f * std::log10(volume));
        co_await engine::async::NextFrame{};
    }
}

} // namespace durnhold
