#pragma once
// Makes the audio listener follow this object from the moment it starts.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class AudioListenerMover final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(AudioListenerMover)

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnStarted() override;
};

} // namespace durnhold
