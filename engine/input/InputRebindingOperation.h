#pragma once
// Interactive rebinding: listens for the next control the player actuates on any device and binds one
// binding of an action to it. Controls on an excluded path are ignored, a control whose kind is not among the
// expected control types is ignored, and a control on a canceling path ends the listening without a change.
// The operation lives in its owner; destroying it (or Dispose) stops the listening without a callback.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputControls.h"

namespace engine::input {

class InputAction;
class InputDevice;
class InputSystem;

class InputRebindingOperation {
public:
    InputRebindingOperation() = default;
    ~InputRebindingOperation();
    InputRebindingOperation(const InputRebindingOperation&) = delete;
    InputRebindingOperation& operator=(const InputRebindingOperation&) = delete;

    // Which binding of which action a completion overrides.
    InputRebindingOperation& WithTargetBinding(InputAction& action, size_t bindingIndex);
    // "<Mouse>/position"; "<Pointer>/..." names the mouse's and the touch screen's control alike.
    InputRebindingOperation& WithControlsExcluding(std::string_view path);
    // "Button", "Axis" (a button is an axis too) or "Vector2", in any case; none listed: every kind.
    InputRebindingOperation& WithExpectedControlType(std::string_view type);
    InputRebindingOperation& WithCancelingThrough(std::string_view path);
    InputRebindingOperation& OnComplete(std::function<void(InputRebindingOperation&)> callback);
    InputRebindingOperation& OnCancel(std::function<void(InputRebindingOperation&)> callback);

    // Starts listening (with the target action's input system); false when there is no target.
    bool Start();
    // Stops listening and runs the cancel callback; nothing when not listening.
    void Cancel();
    // Stops listening without a callback.
    void Dispose();

    bool Started() const { return m_System != nullptr; }
    bool Completed() const { return m_Completed; }
    bool Canceled() const { return m_Canceled; }
    // The path bound by the completion ("<Keyboard>/k").
    const std::string& SelectedPath() const { return m_Selected; }

    // The input system, after each control value it applies while this operation listens.
    void OnControlChanged(const InputDevice& device, std::uint16_t control);
    // An actuation at least this strong counts as the player's choice.
    static constexpr float Threshold = 0.5f;
    // Whether a path in the list names this control ("<Pointer>" standing for mouse and touch screen).
    static bool Matches(const std::vector<std::string>& paths, DeviceLayout layout, std::uint16_t control);

private:
    bool TypeAccepted(DeviceLayout layout, std::uint16_t control) const;
    void Stop();

    InputAction* m_Action = nullptr;
    size_t m_BindingIndex = 0;
    std::vector<std::string> m_Excluded;
    std::vector<std::string> m_Types;
    std::vector<std::string> m_Canceling;
    std::function<void(InputRebindingOperation&)> m_OnComplete;
    std::function<void(InputRebindingOperation&)> m_OnCancel;
    InputSystem* m_System = nullptr;
    std::string m_Selected;
    bool m_Completed = false;
    bool m_Canceled = false;
};

} // namespace engine::input
