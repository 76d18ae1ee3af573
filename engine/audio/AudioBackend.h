#pragma once
// Where sounds go: a real device (SDL2_mixer) or a recorder for headless runs. The audio system keeps the
// play state and clocks of every source and tells the back end what to sound on which voice.
#include <string_view>

namespace engine::audio {

class AudioClip;

struct VoiceStart {
    const AudioClip* clip = nullptr;
    std::string_view group; // output group name, empty when the source has none
    bool looping = false;
    float gain = 1.0f;      // linear, source volume times group and distance gains
    float pan = 0.0f;       // -1 left .. 1 right
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view Name() const = 0;

    // Starts a clip from its beginning on a voice (0 upward), replacing whatever the voice held.
    virtual void Start(int voice, const VoiceStart& start) = 0;
    virtual void SetGain(int voice, float gain, float pan) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    // The voice falls silent: stopped by its source, or at the end of a clip that does not loop.
    virtual void Stop(int voice, bool reachedEnd) = 0;
    // Called once per frame with the real time that passed.
    virtual void Advance(double seconds) {}
};

} // namespace engine::audio
