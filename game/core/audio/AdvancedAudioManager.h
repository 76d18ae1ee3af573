#pragma once
// The one audio service of the process: every sound and piece of music is played by handing it a sound
// setting and a place. It keeps a pool of reusable channels (and detached ones riding on other objects), the
// listener, the volume of each channel type in decibels (stored under the preference "AdvancedAudioManager"),
// each type's pause state, and the music: the main theme in the menu, random gameplay tracks in the game.
// Kept across scene changes; every operation is static and acts on the one instance. Main thread only.
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/audio/AudioContext.h"
#include "game/core/audio/ChannelType.h"
#include "game/core/singletons/SingletonBehaviour.h"

namespace engine {
class Scene;
class SceneManager;
class SceneObject;
} // namespace engine

namespace durnhold {

class AudioChannel;
class GameAudioSettings;
class IStartRunActivity;

class AdvancedAudioManager final : public SingletonBehaviour<AdvancedAudioManager> {
public:
    static constexpr const char* DefaultAudioChannelName = "AudioChannel";
    static constexpr const char* DetachedAudioChannelName = "AudioDetachedChannel";
    static constexpr const char* PreferenceKey = "AdvancedAudioManager";
    // dB stored for a volume of 0: the mixer's silence. Minus infinity would not survive the JSON table.
    static constexpr float SilenceDecibels = -80.0f;

    // Served before the creation step (through a container or by the code that makes the object held
    // inactive). Without settings the manager stays silent and says so once.
    void Inject(GameAudioSettings& audioSettings, engine::SceneManager& scenes);

    // --- The static interface ---
    // Plays one sound. With a live transform in the context the sound gets a channel of its own that rides
    // on that object; otherwise a pooled channel (see GetFreeChannel). A setting without a clip plays nothing.
    // Returns the channel the sound plays on (none when nothing plays): a holder of an endless sound may stop
    // it there, while the channel's PlayCount still reads what it read after this call.
    static AudioChannel* Play(const AudioClipContext& audioClipContext, const AudioContext& audioContext = AudioContext::Default(),
                     bool forceCancellation = false, std::stop_token cancellation = {});
    // Play with an element picked uniformly at random; an empty list plays nothing (with a warning).
    static void PlayRandom(const std::vector<AudioClipContext>& audioClipContexts, const AudioContext& audioContext = AudioContext::Default(),
                           bool forceCancellation = false, std::stop_token cancellation = {});
    static void PlayButtonUI(bool isActive);
    // The battle theme while a wave runs (true), back to a random gameplay track after it (false).
    static void PlayBattleTheme(bool state);
    static void ChannelPause(ChannelType type, bool state);
    // volume is linear (0..1, the options sliders); stored as decibels and sent to the mixer, not saved.
    static void ChangeVolume(ChannelType channelType, float volume);
    static float GetVolume(ChannelType channelType, bool useMasterVolume);
    // 20 log10(volume), with every volume at or below 0.0001 stored as SilenceDecibels.
    static float VolumeToDecibel(float volume);
    // 10^(dB / 20), and 0 at SilenceDecibels or below, so a muted channel reads back as 0.
    static float DecibelToVolume(float attenuation);
    static void SaveVolumes();
    static void ResetToDefault();
    // Moves the listener under the transform, in front of it by the settings' ListenerHeight.
    static void UpdateListener(engine::SceneObject& transform);

    // True once the instance has been destroyed, false again when one is made. Static calls do nothing then,
    // so nothing is created while the process shuts down.
    static bool IsDestroyed() { return s_IsDestroyed; }
    static bool CurrentPauseState(ChannelType type);
    // The porting layer's start-run activity, read when the menu loads; none: the theme plays at once.
    static void SetStartRunActivity(const IStartRunActivity* activity) { s_StartRunActivity = activity; }

    // --- Instance operations ---
    AudioChannel* CreateNewChannel(ChannelType channelType, int id, std::string_view name, engine::SceneObject* parent = nullptr);
    void CheckAndCreateListener();
    void LoadVolumes();
    void ClearSoundChannels();
    // A pooled channel for the request: the one already playing this clip if it started within the restart
    // window (none when that repeat is positional and too far from the listener), else a free channel of the
    // type, else the busy one with the least time left (forced), else a new one.
    AudioChannel* GetFreeChannel(const AudioClipContext& clipContext, const AudioContext& audioContext, bool forceCancellation);
    void ManageMusicTheme(engine::Scene& scene);
    void RemoveFromDetached(AudioChannel& channel);

    GameAudioSettings* AudioSettings() const { return m_AudioSettings; }
    engine::audio::AudioListener* Listener() const { return m_Listener.Get(); }
    const std::vector<engine::Ref<AudioChannel>>& AudioChannelsPool() const { return m_AudioChannelsPool; }
    std::vector<AudioChannel*> AudioChannelsDetachedPool() const;
    const std::optional<std::map<ChannelType, float>>& Decibels() const { return m_Decibels; }

protected:
    void OnSingletonCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    struct DetachedChannel {
        engine::Ref<AudioChannel> channel;
        engine::EventConnection recovered;
    };

    // The instance for a static call: none once destroyed or when it has no settings.
    static AdvancedAudioManager* Usable();
    void SaveVolumesInternal();
    void WriteVolumeParameter(ChannelType type);
    engine::async::Routine WaitForActivityFail();
    bool HoldsSettingsFor(const char* what) const;
    void ReportSettingsProblems() const;

    GameAudioSettings* m_AudioSettings = nullptr;
    engine::SceneManager* m_Scenes = nullptr;
    engine::Ref<engine::audio::AudioListener> m_Listener;
    std::vector<engine::Ref<AudioChannel>> m_AudioChannelsPool; // creation order; only grows
    std::vector<DetachedChannel> m_AudioChannelsDetachedPool;
    std::optional<std::map<ChannelType, float>> m_Decibels;    // missing until loaded
    bool m_IsInstance = false;
    bool m_Subscribed = false;
    bool m_WarnedTemplate = false;

    static inline std::map<ChannelType, bool> s_CurrentPauseState;
    static inline bool s_IsDestroyed = false;
    static inline const IStartRunActivity* s_StartRunActivity = nullptr;
};

} // namespace durnhold
