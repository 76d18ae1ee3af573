#include "game/input/mode/InputModeUtil.h"

#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "engine/input/InputCallbackContext.h"
#include "engine/input/InputDevice.h"
#include "game/core/log/Log.h"
#include "game/input/mode/InputModeEnumExtension.h"
#include "game/porting/mobile/MobilePlatform.h"

namespace durnhold {

namespace {

// The mode an input asks for. A phone plays by touch whatever the device. On a desktop the mode follows the
// device that pressed: were it Touch there too, the aim would read the stick and the mouse would stop aiming
// after the first click. A context made by hand (no control) keeps the mode.
InputMode ModeFor(const engine::input::InputCallbackContext& context, InputMode current)
{
    if (MobilePlatform::IsMobile())
        return InputMode::Touch;
    if (!context.hasControl)
        return current;
    switch (context.control.layout) {
    case engine::input::DeviceLayout::Keyboard:
    case engine::input::DeviceLayout::Mouse:
        return InputMode::KeyboardAndMouse;
    case engine::input::DeviceLayout::Gamepad:
        return InputMode::Gamepad;
    case engine::input::DeviceLayout::Touchscreen:
        return InputMode::Touch;
    default:
        return current;
    }
}

} // namespace

bool InputModeUtil::MatchInputMode(const engine::input::InputCallbackContext& context)
{
    const InputMode next = ModeFor(context, s_CurrentInputMode);
    if (s_CurrentInputMode == next)
        return true;
    {
        // Written on the stack: a player switching from the mouse to a pad does it in the middle of play.
        fmt::memory_buffer line;
        const std::string_view name = InputModeEnumExtension::FriendlyNameView(next);
        fmt::format_to(std::back_inserter(line), "InputActions\tShifting Input Mode to ");
        if (name.empty())
            fmt::format_to(std::back_inserter(line), "{}", static_cast<std::int32_t>(next));
        else
            line.append(name);
        fmt::format_to(std::back_inserter(line), "\n\t\tCause: {}", context.ControlDisplayName());
        Log::i(std::string_view(line.data(), line.size()));
    }
    // Set before the notice, so every listener reads the new mode.
    s_CurrentInputMode = next;
    if (!s_OnInputModeChanged.Empty())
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
