#pragma once
// A sound setting as designers place it in assets and components: the clip, the kind of channel that plays
// it, its volume and how long it lasts. The same setting may be played any number of times.
#include "engine/audio/AudioClip.h" // complete: the field list resolves references by type
#include "game/core/audio/ChannelType.h"

namespace durnhold {

struct AudioClipContext {
    durnhold::ChannelType ChannelType = durnhold::ChannelType::Sounds; // which channels may play it
    engine::audio::AudioClip* Clip = nullptr;                          // the sound
    float ClipVolume = 1.0f;    // linear, the player's volume while it plays
    bool IgnorePause = false;   // channel pauses do not affect it
    bool Looping = false;       // the player loops the clip; the sound then lasts Duration
    bool InfinityLoop = false;  // the sound lasts until its cancellation source is cancelled
    float Duration = 0.1f;      // s, length of a looping sound

    template <class V>
    void Describe(V& v)
    {
        v("ChannelType", ChannelType);
        v("Clip", Clip);
        v("ClipVolume", ClipVolume);
        v("IgnorePause", IgnorePause);
        v("Looping", Looping);
        v("InfinityLoop", InfinityLoop);
        v("Duration", Duration);
    }
};

} // namespace durnhold
