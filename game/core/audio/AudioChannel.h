#pragma once
// One reusable sound player of the audio manager, on its own scene object with an audio source: it plays
// one sound at a time, keeps it for its lifetime (a clip's length, a looping sound's duration, or until
// cancelled) and then frees itself. Music channels also cross-fade from one gameplay track to the next.
#include <cstdint>
#include <stop_token>

#include "engine/assets/Describable.h"
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/audio/AudioContext.h"
#include "game/core/audio/ChannelType.h"

namespace engine {
class SceneManager;
namespace audio {
class AudioSource;
}
} // namespace engine

namespace durnhold {

class GameAudioSettings;

class AudioChannel final : public engine::Component, public engine::assets::Describable {
    DURN_DESCRIBABLE(AudioChannel)
    template <class V>
    void Describe(V&)
    {
    }

    // Stores the type and the settings, takes its object's audio source (adding one when the template has
    // none) and routes it to the type's mixer group. scenes tells a music channel whether a run is on.
    AudioChannel& Init(durnhold::ChannelType channelType, GameAudioSettings* audioSettings, engine::SceneManager* scenes);

    durnhold::ChannelType ChannelType() const { return m_ChannelType; }
    engine::audio::AudioSource* Source() const { return m_Source; }
    // The clip its source holds; none when the channel is free.
    engine::audio::AudioClip* Clip() const;
    bool IsFree() const { return Clip() == nullptr; }
    double ClipStartPlayTime() const { return m_ClipStartPlayTime; } // s of scaled time since the scene loaded

    // Stops what plays and starts the sound; it starts paused when the channel is paused and the sound does
    // not ignore pauses. The cancellation token (may be empty) ends endless and looping sounds.
    void Play(const AudioClipContext& clipContext, const AudioContext& audioContext, std::stop_token cancellation = {});
    void SetContext(const AudioClipContext& clipContext, const AudioContext& audioContext);
    // Ends the sound and frees the channel without raising OnChannelRecovered.
    void Stop();

    // Sounds started on this channel so far: tells a holder whether the sound it started still plays here.
    std::uint64_t PlayCount() const { return m_PlayCount; }
    bool Pause() const { return m_IsPaused; }
    void SetPause(bool value);
    bool IsIgnoredPause() const { return m_IsIgnoredPause; }

    // The music cross-fade: fade out over 2 s, wait FadeDuration s of real time from the start of the fade,
    // play the track, fade back in over 2 s. If the channel was given another sound meanwhile (a scene load's
    // music) the track is left out, but the volume still comes back.
    engine::async::Task<void> ChangeMusicClip(AudioClipContext clipContext, AudioContext audioContext);

    // Raised when the sound of a channel ended by itself, and when its object is destroyed.
    engine::Event<AudioChannel&> OnChannelRecovered;

protected:
    void OnDestroyed() override;

private:
    engine::async::Routine Lifetime(AudioClipContext clipContext, std::stop_token cancellation);
    void StopLifetime();

    durnhold::ChannelType m_ChannelType = durnhold::ChannelType::Sounds;
    GameAudioSettings* m_Settings = nullptr;
    engine::SceneManager* m_Scenes = nullptr;
    engine::audio::AudioSource* m_Source = nullptr; // on this channel's own object: lives as long as it
    double m_ClipStartPlayTime = 0.0;
    std::stop_token m_Cancellation;
    bool m_IsPaused = false;
    bool m_IsIgnoredPause = false;
    engine::async::RoutineHandle m_Lifetime;
    std::uint64_t m_PlayCount = 0; // tells a cross-fade whether someone else played on the channel meanwhile
};

} // namespace durnhold
