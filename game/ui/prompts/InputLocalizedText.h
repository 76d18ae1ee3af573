#pragma once
// A localized prompt: the localized label of its object shows the keyboard term under the keyboard-and-mouse
// mode and the gamepad term under every other mode.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/input/mode/InputMode.h"
#include "game/ui/localization/LocalizedString.h"

namespace durnhold {

class InputLocalizedText final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(InputLocalizedText)

    LocalizedString GamepadText;
    LocalizedString KeyboardText;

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
