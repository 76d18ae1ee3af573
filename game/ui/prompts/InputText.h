#pragma once
// A prompt written as text: the keyboard text under the keyboard-and-mouse mode, the gamepad text under every
// other mode (Touch included), in the label of its object.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/input/mode/InputMode.h"

namespace durnhold {

class InputText final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(InputText)

    std::string GamepadText;
    std::string KeyboardText;

    void SetText(const std::string& gamepadText, const std::string& keyboardText);
    void Apply(InputMode mode);

    template <class V>
    void Describe(V& v)
    {
        v("GamepadText", GamepadText);
        v("KeyboardText", KeyboardText);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::ScopedConnection m_ModeChanged;
};

} // namespace durnhold
