#pragma once
// The audio manager's own settings: channel counts and timings, the mixer with its groups and volume
// parameters, the music tracks and the interface clicks.
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h" // complete: the field lists resolve references by type
#include "engine/templates/Template.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class GameAudioSettings : public BalanceObject {
public:
    DURN_ASSET(GameAudioSettings)

    float MaxMasterVolume = 0.6f;             // scale GetVolume applies when asked for the master-scaled volume
    int DefaultEmptyChannelsCount = 0;        // pooled channels made at start, the music channel included (at least it)
    float TimeRangeToRestartAudioChannel = 0; // s, a clip repeated within it restarts its channel
    float ListenerHeight = 1.0f;              // world units the listener stands in front of its target
    float SquashDistance = 10.0f;             // world units around the listener inside which a repeat restarts
    engine::templates::Template* AudioChannel = nullptr; // object with an AudioChannel and an AudioSource
    engine::audio::AudioMixer* AudioMixer = nullptr; // the mixer with the two volume parameters
    std::string SoundMixerGroup;              // name of the mixer group of Sounds channels
    std::string MusicMixerGroup;              // name of the mixer group of Music channels
    std::string MusicVolumeParam;             // exposed mixer parameter (dB) of the music
    std::string SoundVolumeParam;             // exposed mixer parameter (dB) of the sounds
    float FadeDuration = 10.0f;               // s from the start of a music fade-out to the start of the next track
    AudioClipContext MainThemeMusic;          // the menu theme
    AudioClipContext BattleThemeMusic;        // during enemy waves
    std::vector<AudioClipContext> GameplayMusic; // picked at random in the game scene
    AudioClipContext TapButton;               // click of an active button
    AudioClipContext TapButtonInactive;       // click of an inactive button

    float SquashDistanceSqr() const { return SquashDistance * SquashDistance; }
    // The groups named above, looked up in the mixer; null when either is missing.
    engine::audio::AudioMixerGroup* SoundGroup() const;
    engine::audio::AudioMixerGroup* MusicGroup() const;

    template <class V>
    void Describe(V& v)
    {
        v("MaxMasterVolume", MaxMasterVolume);
        v("DefaultEmptyChannelsCount", DefaultEmptyChannelsCount);
        v("TimeRangeToRestartAudioChannel", TimeRangeToRestartAudioChannel);
        v("ListenerHeight", ListenerHeight);
        v("SquashDistance", SquashDistance);
        v("AudioChannel", AudioChannel);
        v("AudioMixer", AudioMixer);
        v("SoundMixerGroup", SoundMixerGroup);
        v("MusicMixerGroup", MusicMixerGroup);
        v("MusicVolumeParam", MusicVolumeParam);
        v("SoundVolumeParam", SoundVolumeParam);
        v("FadeDuration", FadeDuration);
        v("MainThemeMusic", MainThemeMusic);
        v("BattleThemeMusic", BattleThemeMusic);
        v("GameplayMusic", GameplayMusic);
        v("TapButton", TapButton);
        v("TapButtonInactive", TapButtonInactive);
    }
};

} // namespace durnhold
