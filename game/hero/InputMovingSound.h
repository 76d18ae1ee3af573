#pragma once
// The hero's walking sound: it plays while the hero is out of the docked Spider and the movement input is held,
// and stops when the input is released or the hero is back in the machine.
#include <optional>
#include <stop_token>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/hero/ISpiderMachine.h"              // complete: the container injects it
#include "game/input/interfaces/IMovementInput.h" // likewise

namespace durnhold {

class InputMovingSound final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(InputMovingSound)

    static constexpr float DeadZone = 0.01f; // input within it on both axes counts as released

    AudioClipContext Context; // the walking sound

    template <class V>
    void Describe(V& v)
    {
        v("Context", Context);
    }

    void Inject(IMovementInput* input, ISpiderMachine* spider);
    bool IsPlaying() const { return m_Source.has_value(); }

protected:
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Stop();

    IMovementInput* m_Input = nullptr;
    ISpiderMachine* m_Spider = nullptr;
    std::optional<std::stop_source> m_Source; // the playing sound's, none when silent
};

} // namespace durnhold
