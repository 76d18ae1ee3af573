#pragma once
// An input action: a name, a type and its bindings, with started, performed and canceled callbacks.
// Button: started on the first actuation, performed once the press point is reached, canceled when the
// controls return to rest. Value: started and performed on leaving rest, performed on every change of value,
// canceled on return to rest. Several bound controls drive an action through the most actuated one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputCallbackContext.h"

namespace engine::input {

class InputActionMap;
class InputSystem;

enum class InputActionType { Button, Value };

class InputAction {
public:
    static constexpr float PressPoint = 0.5f; // actuation at which a Button action is performed

    // A map fills its actions; an action made on its own belongs to no map and never fires.
    InputAction(std::string name, InputActionType type, std::string expectedControlType = "Button",
                bool initialStateCheck = false, std::string id = {});
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return m_Name; }
    const std::string& Id() const { return m_Id; }
    InputActionType Type() const { return m_Type; }
    const std::string& ExpectedControlType() const { return m_ExpectedControlType; }
    bool InitialStateCheck() const { return m_InitialStateCheck; }
    InputActionMap* Map() const { return m_Map; }
    // Its map is enabled and the action itself is not switched off.
    bool Enabled() const;
    // Switches this one action off and on inside an enabled map (a key being rebound stays quiet meanwhile);
    // switching it off cancels it when it is in progress. Actions start switched on.
    void Disable();
    void Enable();
    bool SelfEnabled() const { return m_SelfEnabled; }
    // The display text of a binding's control ("Space", "Left Button") and, through the out parameters, its
    // layout name ("Keyboard") and control path ("space"); all empty when the binding binds nothing.
    std::string GetBindingDisplayString(size_t bindingIndex, std::string& deviceLayoutName, std::string& controlPath) const;
    std::string GetBindingDisplayString(size_t bindingIndex) const;
    // "Map/Action", for messages.
    std::string FullName() const;

    const std::vector<InputBinding>& Bindings() const { return m_Bindings; }
    // Replaces the path of one binding. A path that names no control, or an index the action lacks, is
    // rejected with an error line naming the action and the binding, and the binding keeps its path.
    bool ApplyBindingOverride(size_t bindingIndex, std::string_view path);
    void RemoveBindingOverride(size_t bindingIndex);
    void RemoveAllBindingOverrides();

    InputActionPhase Phase() const { return m_Phase; }
    // The current value; 0 while the action's map is disabled.
    float ReadValueFloat() const { return m_Value.AsFloat(); }
    Vec2 ReadValueVec2() const { return m_Value.AsVector(); }
    bool IsPressed() const { return m_Value.Magnitude() >= PressPoint; }
    // The control that drives the action now (or drove it last); empty before any.
    std::string_view ActiveControlDisplayName() const;

    Event<const InputCallbackContext&> Started;
    Event<const InputCallbackContext&> Performed;
    Event<const InputCallbackContext&> Canceled;

private:
    friend class InputActionMap;
    friend class InputActionAsset;

    void AddBinding(InputBinding binding);
    void OnEnabled(InputSystem& system);
    void OnDisabled();
    // Reads the bound controls and moves through the phases, raising callbacks. layoutMask: the layouts whose
    // controls changed; an action bound to none of them is left alone.
    void Evaluate(InputSystem& system, std::uint32_t layoutMask);
    void Compute(InputSystem& system, InputValue& value, int& deviceId, InputControlPath& control, bool& hasControl) const;
    void Raise(const Event<const InputCallbackContext&>& callback, InputActionPhase phase);
    void RecomputeLayoutMask();
    void MarkChanged();

    std::string m_Name;
    std::string m_Id;
    InputActionType m_Type;
    std::string m_ExpectedControlType;
    bool m_InitialStateCheck;
    bool m_SelfEnabled = true;
    InputActionMap* m_Map = nullptr;
    std::vector<InputBinding> m_Bindings;
    std::uint32_t m_LayoutMask = 0;
    bool m_PendingCheck = false;

    InputActionPhase m_Phase = InputActionPhase::Waiting;
    InputValue m_Value{};
    int m_DeviceId = 0;
    InputControlPath m_Control{};
    bool m_HasControl = false;
};

} // namespace engine::input
