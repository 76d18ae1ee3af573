#include "game/input/mode/InputModeUtil.h"

#include "engine/input/InputCallbackContext.h"
#include "engine/input/InputDevice.h"
#include "game/core/log/Log.h"
#include "game/input/mode/InputModeEnumExtension.h"

namespace durnhold {

bool InputModeUtil::MatchInputMode(const engine::input::InputCallbackContext& context)
{
    if (s_CurrentInputMode == InputMode::Touch)
        return true;
    const InputMode next = InputMode::Touch;
    Log::i("InputActions\tShifting Input Mode to " + InputModeEnumExtension::FriendlyName(next) + "\n\t\tCause: "
           + std::string(context.ControlDisplayName()));
    // Set before the notice, so every listener reads the new mode.
    s_CurrentInputMode = next;
    s_OnInputModeChanged.Raise(next);
    return false;
}

void InputModeUtil::NotifyInput() { s_OnChangeInputButton.Raise(); }

bool InputModeUtil::IsGamepad(const engine::input::InputDevice& device)
{
    if (device.DisplayName().empty() || device.Manufacturer().empty())
        return false;
    if (device.DisplayName().find("Xbox") != std::string::npos)
        return true;
    return device.Manufacturer().find("Sony") != std::string::npos;
}

void InputModeUtil::Reset()
{
    s_CurrentInputMode = InputMode::KeyboardAndMouse;
    s_OnInputModeChanged.Clear();
    s_OnChangeInputButton.Clear();
}

} // namespace durnhold
