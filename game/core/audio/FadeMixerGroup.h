#pragma once
// Reading a mixer volume as a linear value, and fading it over two seconds of scaled game time: the music
// cross-fade's two halves. The fade is a routine its caller runs on a scene object.
#include <string>
#include <string_view>

#include "engine/async/Routine.h"

namespace engine::audio {
class AudioMixer;
}

namespace durnhold {

class FadeMixerGroup {
public:
    static constexpr float FadeSeconds = 2.0f;    // s of scaled time; the fade takes no duration of its own
    static constexpr float SilentVolume = 0.0001f; // linear, -80 dB: where a fade toward 0 ends

    // 10^(dB / 20) of the parameter; 1 (0 dB) for a mixer or parameter that is not there.
    static float GetVolume(const engine::audio::AudioMixer* mixer, std::string_view audioMixerVolumeParam);
    // Moves the parameter from its present linear volume to targetVolume (clamped to [SilentVolume, 1]) in a
    // straight line of linear volume, writing decibels once per frame; the last write is the target.
    static engine::async::Routine StartFade(engine::audio::AudioMixer* mixer, float targetVolume, std::string audioMixerVolumeParam);
};

} // namespace durnhold
