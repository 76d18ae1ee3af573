/*
 * Sets the label's term from the input mode on enabling and on each mode change until disabling.
 */
#include "game/ui/prompts/InputLocalizedText.h"

#include "engine/core/SceneObject.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {

void InputLocalizedText::OnEnabled()
{
    m_ModeChanged = InputModeUtil::OnInputModeChanged().AddScoped([this](InputMode mode) { Apply(mode); });
    // The mode may have changed while this was disabled, so the current one is applied at once.
    Apply(InputModeUtil::CurrentInputMode());
}

void InputLocalizedText::OnDisabled() { m_ModeChanged.Disconnect(); }

void InputLocalizedText::Apply(InputMode mode)
{
    if (auto* text = Owner().GetComponent<LocalizedCanvasText>())
        text->SetId((mode == InputMode::KeyboardAndMouse ? KeyboardText : GamepadText).Term());
}

} // namespace durnhold
