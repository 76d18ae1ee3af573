#pragma once
// A sound player on a scene object: one clip at a time, with its volume, looping, spatial blend and output
// group. The audio system advances its play position with real time and ends it at the clip's end.
#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioClip.h" // complete: the field list resolves the clip reference by type
#include "engine/core/Component.h"

namespace engine::audio {

class AudioMixerGroup;
class AudioSystem;

class AudioSource final : public Component, public assets::Describable {
    DURN_DESCRIBABLE(AudioSource)
    ~AudioSource() override;

    // What designers set on a source in a template.
    template <class V>
    void Describe(V& v)
    {
        v("Clip", m_Clip);
        v("Volume", m_Volume);
        v("Loop", m_Loop);
        v("SpatialBlend", m_SpatialBlend);
    }

    AudioClip* Clip() const;
    // Changing the clip stops the sound that plays.
    void SetClip(AudioClip* clip);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);            // linear, clamped to [0, 1]
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    float SpatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend);      // 0 flat .. 1 fully positional, clamped
    AudioMixerGroup* OutputGroup() const { return m_OutputGroup; }
    void SetOutputGroup(AudioMixerGroup* group) { m_OutputGroup = group; }

    // Starts the clip from its beginning (also when it plays or is paused). Without a playable clip nothing
    // sounds and the source stays stopped.
    void Play();
    void Pause();   // keeps the position; only a playing source pauses
    void UnPause(); // resumes a paused source
    void Stop();

    bool IsPlaying() const { return m_State == State::Playing; } // sounding now
    bool IsPaused() const { return m_State == State::Paused; }   // started, held at its position
    float Time() const { return static_cast<float>(m_Time); }    // s into the clip
    int Voice() const { return m_Voice; }                        // back-end voice, -1 when silent

protected:
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    AudioClip* m_Clip = nullptr; // an asset: lives as long as the registry that loaded it
    float m_Volume = 1.0f;
    bool m_Loop = false;
    float m_SpatialBlend = 0.0f;
    AudioMixerGroup* m_OutputGroup = nullptr;

    State m_State = State::Stopped;
    double m_Time = 0.0; // s; double so that many frames add up to the clip's length
    int m_Voice = -1;
    AudioSystem* m_System = nullptr; // the system it sounds on while started
    float m_SentGain = -1.0f;
    float m_SentPan = 0.0f;
};

} // namespace engine::audio
