#pragma once
// The back end that plays through a real audio device with SDL2_mixer. Every sound, music included, is a
// chunk on a mixer channel (voice n is channel n), so any number of music tracks can sound at once.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine::audio {

class SdlMixerAudioBackend final : public AudioBackend {
public:
    // Opens the device; null when there is none, with the reason in whyNot (the caller says it once).
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string& whyNot);
    ~SdlMixerAudioBackend() override;

    std::string_view Name() const override { return "SDL2_mixer"; }
    void Start(int voice, const VoiceStart& start) override;
    void SetGain(int voice, float gain, float pan) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice, bool reachedEnd) override;

    // Device state, for tests: whether the channel is sounding and whether it is paused.
    bool IsChannelPlaying(int voice) const;
    bool IsChannelPaused(int voice) const;
    int ChannelCount() const { return m_Channels; }

private:
    SdlMixerAudioBackend() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    bool EnsureChannel(int voice);

    std::map<std::string, Mix_Chunk*> m_Chunks; // by sound file; null when it failed to load (tried once)
    int m_Channels = 0;
};

} // namespace engine::audio
