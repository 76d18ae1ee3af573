#pragma once
// The current input mode of the whole program and its change notices. The mode starts as KeyboardAndMouse.
// On a phone the first input that reaches the navigation service switches it to Touch, which then stays; on a
// desktop it follows the device of the last such input: keyboard and mouse, or a pad.
#include "engine/core/Event.h"
#include "game/input/mode/InputMode.h"

namespace engine::input {
class InputDevice;
struct InputCallbackContext;
} // namespace engine::input

namespace durnhold {

class InputModeUtil {
public:
    static constexpr InputMode FALLBACKINPUTMODE = InputMode::XBoxController;

    static InputMode CurrentInputMode() { return s_CurrentInputMode; }

    // The gate in front of every navigation action: true when the input's device keeps the current mode (on a
    // phone: the mode is Touch already); otherwise logs the shift, sets the new mode, announces it and returns
    // false, so the caller drops this input.
    static bool MatchInputMode(const engine::input::InputCallbackContext& context);
    // A key binding has changed: prompts redraw.
    static void NotifyInput();
    // An Xbox pad by its name, or a Sony one by its maker; a device that tells neither is no gamepad.
    static bool IsGamepad(const engine::input::InputDevice& device);

    static engine::Event<InputMode>& OnInputModeChanged() { return s_OnInputModeChanged; }
    static engine::Event<>& OnChangeInputButton() { return s_OnChangeInputButton; }

    // Back to the start of the process: KeyboardAndMouse, no listeners. For tests.
    static void Reset();
    // Makes a mode current and announces it as a switch does. For tests and tools.
    static void SwitchTo(InputMode mode)
    {
        s_CurrentInputMode = mode;
        if (!s_OnInputModeChanged.Empty())
            s_OnInputModeChanged.Raise(mode);
    }

private:
    static inline InputMode s_CurrentInputMode = InputMode::KeyboardAndMouse;
    static inline engine::Event<InputMode> s_OnInputModeChanged;
    static inline engine::Event<> s_OnChangeInputButton;
};

} // namespace durnhold
