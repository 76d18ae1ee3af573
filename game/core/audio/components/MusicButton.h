#pragma once
// The click sound of a UI button: the interface's tap (or its inactive tap for a button that is not
// interactable), or a sound of its own that ignores channel pauses. A button on an inactive object is silent
// unless PlayInactive is set.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/audio/AudioClipContext.h"

namespace engine::ui {
class Button;
}

namespace durnhold {

class MusicButton final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(MusicButton)

    bool PlayInactive = false;
    bool CustomSound = false;
    engine::audio::AudioClip* Click = nullptr; // the sound of its own, with CustomSound
    AudioClipContext ClipContext;              // made when it starts, with CustomSound

    template <class V>
    void Describe(V& v)
    {
        v("PlayInactive", PlayInactive);
        v("CustomSound", CustomSound);
        v("Click", Click);
    }

    void OnButtonClickInternal();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::ui::Button> m_Button;
    engine::ScopedConnection m_Click;
};

} // namespace durnhold
