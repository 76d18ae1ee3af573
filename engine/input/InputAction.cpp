/*
 * Turns device readings into the started, performed and canceled events of one action. Evaluate
 * picks the strongest bound control, compares it with the stored value and moves the phase on from
 * Waiting, raising an event at each step. Enabling sets the baseline for that comparison, and
 * disabling cancels whatever is in progress. Changing a binding override sets a pending check,
 * which makes the next Evaluate recompute even if no bound device reported a change.
 */
#include "engine/input/InputAction.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine::input {

InputAction::InputAction(std::string name, InputActionType type, std::string expectedControlType, bool initialStateCheck,
                         std::string id)
    : m_Name(std::move(name)), m_Id(std::move(id)), m_Type(type), m_ExpectedControlType(std::move(expectedControlType)),
      m_InitialStateCheck(initialStateCheck)
{
    m_Value.isVector = m_ExpectedControlType == "Vector2";
}

// Three things must hold: the action's own flag, a map to belong to, and that map being enabled.
// An action can therefore be switched on and still be inactive.
bool InputAction::Enabled() const { return m_SelfEnabled && m_Map && m_Map->Enabled(); }

void InputAction::Disable()
{
    if (!m_SelfEnabled)
        return;
    // Read before the flag is cleared, since Enabled() is false afterwards. If the map was already
    // off, the action was not active and there is nothing to cancel.
    const bool was = Enabled();
    m_SelfEnabled = false;
    if (was)
        OnDisabled();
}

void InputAction::Enable()
{
    if (m_SelfEnabled)
        return;
    m_SelfEnabled = true;
    // With the map off only the flag is remembered, and no baseline is taken here.
    if (Enabled() && m_Map->Asset())
        OnEnabled(m_Map->Asset()->System());
}

std::string InputAction::GetBindingDisplayString(size_t bindingIndex, std::string& deviceLayoutName, std::string& controlPath) const
{
    // Cleared first, so a bad index or an unresolved binding leaves empty strings rather than the
    // caller's old text.
    deviceLayoutName.clear();
    controlPath.clear();
    if (bindingIndex >= m_Bindings.size() || !m_Bindings[bindingIndex].resolved)
        return {};
    const InputControlPath& path = *m_Bindings[bindingIndex].resolved;
    deviceLayoutName = LayoutName(path.layout);
    controlPath = std::string(ControlName(path.layout, path.control));
    return std::string(path.DisplayName());
}

std::string InputAction::GetBindingDisplayString(size_t bindingIndex) const
{
    std::string layout, control;
    return GetBindingDisplayString(bindingIndex, layout, control);
}

std::string InputAction::FullName() const { return m_Map ? m_Map->Name() + "/" + m_Name : m_Name; }

std::string_view InputAction::ActiveControlDisplayName() const
{
    return m_HasControl ? m_Control.DisplayName() : std::string_view{};
}

void InputAction::AddBinding(InputBinding binding)
{
    m_Bindings.push_back(std::move(binding));
    RecomputeLayoutMask();
}

void InputAction::RecomputeLayoutMask()
{
    // Rebuilt from zero because an override may remove the last binding to a layout. Each layout
    // sets the bit of its enum value: layouts 0 and 2 give 1 | 4 = 5, so Evaluate skips a change
    // mask of 2 but acts on 4.
    m_LayoutMask = 0;
    for (const InputBinding& b : m_Bindings)
        if (b.resolved)
            m_LayoutMask |= 1u << static_cast<unsigned>(b.resolved->layout);
}

void InputAction::MarkChanged()
{
    RecomputeLayoutMask();
    m_PendingCheck = true;
    if (m_Map && m_Map->Asset())
        m_Map->Asset()->System().MarkDirty();
}

bool InputAction::ApplyBindingOverride(size_t bindingIndex, std::string_view path)
{
    const std::string owner = "Input actions '" + (m_Map && m_Map->Asset() ? m_Map->Asset()->Name() : std::string("?"))
                              + "', action '" + FullName() + "'";
    if (bindingIndex >= m_Bindings.size()) {
        Logger::Error(owner + ": no binding " + std::to_string(bindingIndex) + " to override");
        return false;
    }
    InputBinding& binding = m_Bindings[bindingIndex];
    // Parsed before anything is stored, so a rejected path leaves both the override and the
    // resolved control as they were.
    const auto parsed = InputControlPath::Parse(path);
    if (!parsed) {
        Logger::Error(owner + ", binding " + std::to_string(bindingIndex) + ": override '" + std::string(path)
                      + "' names no control; the binding keeps '" + binding.EffectivePath() + "'");
        return false;
    }
    binding.overridePath = std::string(path);
    binding.resolved = parsed;
    MarkChanged();
    return true;
}

void InputAction::RemoveBindingOverride(size_t bindingIndex)
{
    if (bindingIndex >= m_Bindings.size() || m_Bindings[bindingIndex].overridePath.empty())
        return;
    InputBinding& binding = m_Bindings[bindingIndex];
    binding.overridePath.clear();
    // If the original path does not parse either, the binding stays unresolved and is skipped when
    // values are computed.
    binding.resolved = InputControlPath::Parse(binding.path);
    MarkChanged();
}

void InputAction::RemoveAllBindingOverrides()
{
    for (size_t i = 0; i < m_Bindings.size(); ++i)
        RemoveBindingOverride(i);
}

// The largest magnitude across all bindings and matching devices wins, and a tie keeps the earlier
// one: readings of 0.3, 0.8 and 0.8 select the second. When nothing matches, deviceId and control
// are left untouched, so they mean something only with hasControl.
void InputAction::Compute(InputSystem& system, InputValue& value, int& deviceId, InputControlPath& control, bool& hasControl) const
{
    value = InputValue{};
    value.isVector = m_ExpectedControlType == "Vector2";
    hasControl = false;
    float best = 0.0f;
    const auto& devices = system.Devices();
    for (const InputBinding& b : m_Bindings) {
        if (!b.resolved)
            continue;
        for (const auto& device : devices) {
            if (!device || device->Layout() != b.resolved->layout)
                continue;
            const InputValue v = device->Read(b.resolved->control);
            const float m = v.Magnitude();
            // The first matching control is taken even at magnitude 0, so hasControl means that a
            // bound device exists, not that it is being used.
            if (!hasControl || m > best) {
                value = v;
                best = m;
                deviceId = device->Id();
                control = *b.resolved;
                hasControl = true;
            }
        }
    }
}

void InputAction::OnEnabled(InputSystem& system)
{
    m_Phase = InputActionPhase::Waiting;
    if (m_InitialStateCheck) {
        // Controls already actuated when the map comes on count as a fresh input at the next update.
        m_Value = InputValue{};
        m_Value.isVector = m_ExpectedControlType == "Vector2";
        m_PendingCheck = true;
        system.MarkPending();
        return;
    }
    // Controls held while the map comes on are not a press; the action waits for them to change.
    Compute(system, m_Value, m_DeviceId, m_Control, m_HasControl);
    // The held value is now the baseline. A button held at 1 compares equal and raises nothing;
    // its release to 0 finds the phase Waiting and is silent too, so the next press is the first
    // one reported.
    m_PendingCheck = false;
}

void InputAction::OnDisabled()
{
    // Saved because value and phase are reset before the event goes out. Handlers thus find the
    // action already at rest, with a zero value but still the last device and control.
    const InputActionPhase was = m_Phase;
    m_Value = InputValue{};
    m_Value.isVector = m_ExpectedControlType == "Vector2";
    m_PendingCheck = false;
    m_Phase = InputActionPhase::Waiting;
    if (was != InputActionPhase::Waiting) {
        InputCallbackContext context;
        context.action = this;
        context.phase = InputActionPhase::Canceled;
        context.deviceId = m_DeviceId;
        context.control = m_Control;
        context.hasControl = m_HasControl;
        context.value = m_Value;
        Canceled.Raise(context);
    }
}

void InputAction::Raise(const Event<const InputCallbackContext&>& callback, InputActionPhase phase)
{
    // The context is filled from the members, so they must hold the new reading before this is
    // called.
    InputCallbackContext context;
    context.action = this;
    context.phase = phase;
    context.deviceId = m_DeviceId;
    context.control = m_Control;
    context.hasControl = m_HasControl;
    context.value = m_Value;
    callback.Raise(context);
}

void InputAction::Evaluate(InputSystem& system, std::uint32_t layoutMask)
{
    if (!Enabled())
        return;
    const bool pending = m_PendingCheck;
    // Cleared before any callback runs, so a handler that changes a binding can request another
    // check for the next update.
    m_PendingCheck = false;
    if (!pending && (layoutMask & m_LayoutMask) == 0)
        return;
    InputValue value;
    int deviceId = 0;
    InputControlPath control{};
    bool hasControl = false;
    Compute(system, value, deviceId, control, hasControl);
    // An unchanged value raises nothing, so a control held steady does not perform again on each
    // update.
    if (!pending && value == m_Value)
        return;
    m_Value = value;
    // If the last matching device is gone, the old device and control stay, and the cancel event
    // can still name them.
    if (hasControl) {
        m_DeviceId = deviceId;
        m_Control = control;
        m_HasControl = true;
    }
    const float magnitude = value.Magnitude();
    // A callback may disable the map (which cancels the action itself): stop there.
    if (m_Type == InputActionType::Button) {
        if (m_Phase == InputActionPhase::Waiting && magnitude > 0.0f) {
            m_Phase = InputActionPhase::Started;
            Raise(Started, InputActionPhase::Started);
            if (!Enabled() || m_Phase != InputActionPhase::Started)
                return;
        }
        // One update can raise both Started and Performed when the first reading already reaches
        // PressPoint; a weaker one waits in Started. Once Performed, the button does not perform
        // again until it has been canceled.
        if (m_Phase == InputActionPhase::Started && magnitude >= PressPoint) {
            m_Phase = InputActionPhase::Performed;
            Raise(Performed, InputActionPhase::Performed);
            return;
        }
    } else if (magnitude > 0.0f) {
        if (m_Phase == InputActionPhase::Waiting) {
            m_Phase = InputActionPhase::Started;
            Raise(Started, InputActionPhase::Started);
            if (!Enabled() || m_Phase != InputActionPhase::Started)
                return;
        }
        // Other action types perform on every change above zero: 0.4 and then 0.7 raises Started,
        // Performed, Performed.
        m_Phase = InputActionPhase::Performed;
        Raise(Performed, InputActionPhase::Performed);
        return;
    }
    // Only a return to exactly zero cancels, so a button easing back below PressPoint remains in
    // its phase.
    if (m_Phase != InputActionPhase::Waiting && magnitude == 0.0f) {
        m_Phase = InputActionPhase::Canceled;
        Raise(Canceled, InputActionPhase::Canceled);
        // The handler may have disabled the action or otherwise moved its phase, so only an
        // untouched Canceled is turned back to Waiting.
        if (m_Phase == InputActionPhase::Canceled)
            m_Phase = InputActionPhase::Waiting;
    }
}

} // namespace engine::input
