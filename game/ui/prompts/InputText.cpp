/*
 * Writes one of two texts into the label by input mode, on enabling, on a mode change and when the
 * texts are replaced.
 */
#include "game/ui/prompts/InputText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/input/mode/InputModeUtil.h"

namespace durnhold {

void InputText::OnEnabled()
{
    m_ModeChanged = InputModeUtil::OnInputModeChanged().AddScoped([this](InputMode mode) { Apply(mode); });
    Apply(InputModeUtil::CurrentInputMode());
}

void InputText::OnDisabled() { m_ModeChanged.Disconnect(); }

void InputText::SetText(const std::string& gamepadText, const std::string& keyboardText)
{
    GamepadText = gamepadText;
    KeyboardText = keyboardText;
    // Apply reads the fields, so both are stored first; the label changes even while the component
    // is disabled.
    Apply(InputModeUtil::CurrentInputMode());
}

void InputText::Apply(InputMode mode)
{
    if (auto* label = Owner().GetComponent<engine::ui::Label>())
        label->SetText(mode == InputMode::KeyboardAndMouse ? KeyboardText : GamepadText);
}

} // namespace durnhold
