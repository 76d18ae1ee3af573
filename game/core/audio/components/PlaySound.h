#pragma once
// Plays its sound when its object starts, if PlayOnStart is set.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/core/audio/AudioClipContext.h"

namespace durnhold {

class PlaySound final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(PlaySound)

    AudioClipContext AudioContext;
    bool PlayOnStart = false;

    template <class V>
    void Describe(V& v)
    {
        v("AudioContext", AudioContext);
        v("PlayOnStart", PlayOnStart);
    }

protected:
    void OnStarted() override;
};

} // namespace durnhold
