#pragma once
// Plays a clip given by an animation event or a UI control in the designers' data, through its sound
// setting: nothing in code calls it.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/core/audio/AudioClipContext.h"

namespace durnhold {

class AudioPlayComponent final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(AudioPlayComponent)

    AudioClipContext Context;

    template <class V>
    void Describe(V& v)
    {
        v("Context", Context);
    }

    void PlaySound(engine::audio::AudioClip* clip);
    // The setting's own clip, for calls wired without an argument.
    void Play() { PlaySound(Context.Clip); }
};

} // namespace durnhold
