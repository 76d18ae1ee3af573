/*
 * Waits for one strong enough control and turns it into a binding override. Start registers the
 * operation with the input system of the target action's asset, which then reports changes to
 * OnControlChanged; that either ignores the control, cancels, or completes with its path. Each way
 * out goes through Stop, and m_System doubles as the listening flag. The action and the system are
 * held as plain pointers, so both must outlive the listening.
 */
#include "engine/input/InputRebindingOperation.h"

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControls.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace engine::input {
namespace {
bool LayoutMatches(std::string_view name, DeviceLayout layout)
{
    if (EqualsNoCase(name, "Pointer"))
        return layout == DeviceLayout::Mouse || layout == DeviceLayout::Touchscreen;
    return EqualsNoCase(name, LayoutName(layout));
}
} // namespace

InputRebindingOperation::~InputRebindingOperation() { Stop(); }

InputRebindingOperation& InputRebindingOperation::WithTargetBinding(InputAction& action, size_t bindingIndex)
{
    m_Action = &action;
    m_BindingIndex = bindingIndex;
    return *this;
}

InputRebindingOperation& InputRebindingOperation::WithControlsExcluding(std::string_view path)
{
    m_Excluded.emplace_back(path);
    return *this;
}

InputRebindingOperation& InputRebindingOperation::WithExpectedControlType(std::string_view type)
{
    m_Types.emplace_back(type);
    return *this;
}

InputRebindingOperation& InputRebindingOperation::WithCancelingThrough(std::string_view path)
{
    m_Canceling.emplace_back(path);
    return *this;
}

InputRebindingOperation& InputRebindingOperation::OnComplete(std::function<void(InputRebindingOperation&)> callback)
{
    m_OnComplete = std::move(callback);
    return *this;
}

InputRebindingOperation& InputRebindingOperation::OnCancel(std::function<void(InputRebindingOperation&)> callback)
{
    m_OnCancel = std::move(callback);
    return *this;
}

// The target is checked first, so a failed start leaves the earlier state untouched. Stopping
// before registering keeps a second Start from listing the operation twice, and the earlier result
// is cleared.
bool InputRebindingOperation::Start()
{
    if (!m_Action || !m_Action->Map() || !m_Action->Map()->Asset())
        return false;
    Stop();
    m_Completed = m_Canceled = false;
    m_Selected.clear();
    m_System = &m_Action->Map()->Asset()->System();
    m_System->AddRebinding(this);
    return true;
}

void InputRebindingOperation::Stop()
{
    if (m_System)
        m_System->RemoveRebinding(this);
    m_System = nullptr;
}

void InputRebindingOperation::Dispose() { Stop(); }

void InputRebindingOperation::Cancel()
{
    if (!Started())
        return;
    // Stopped before the callback runs, so the callback sees Started() false and may call Start
    // again.
    Stop();
    m_Canceled = true;
    if (m_OnCancel)
        m_OnCancel(*this);
}

// A path not shaped like "<layout>/control" is passed over and matches nothing. For
// "<Mouse>/position" close is 6: the layout is the 5 characters from 1, the control everything
// from 8.
bool InputRebindingOperation::Matches(const std::vector<std::string>& paths, DeviceLayout layout, std::uint16_t control)
{
    const std::string_view name = ControlName(layout, control);
    for (const std::string& path : paths) {
        const size_t close = path.find(">/");
        if (path.empty() || path[0] != '<' || close == std::string::npos)
            continue;
        if (LayoutMatches(std::string_view(path).substr(1, close - 1), layout) && EqualsNoCase(std::string_view(path).substr(close + 2), name))
            return true;
    }
    return false;
}

// One fitting type is enough. A name other than these three fits no control, so a list holding
// only such names rejects everything.
bool InputRebindingOperation::TypeAccepted(DeviceLayout layout, std::uint16_t control) const
{
    if (m_Types.empty())
        return true;
    const ControlKind kind = KindOf(layout, control);
    for (const std::string& type : m_Types) {
        if (EqualsNoCase(type, "Button") && kind == ControlKind::Button)
            return true;
        if (EqualsNoCase(type, "Axis") && (kind == ControlKind::Axis || kind == ControlKind::Button))
            return true;
        if (EqualsNoCase(type, "Vector2") && kind == ControlKind::Vector2)
            return true;
    }
    return false;
}

void InputRebindingOperation::OnControlChanged(const InputDevice& device, std::uint16_t control)
{
    if (!Started())
        return;
    const DeviceLayout layout = device.Layout();
    // A key without a name cannot be written back as a path.
    if (ControlName(layout, control).empty() || device.Read(control).Magnitude() < Threshold)
        return;
    // Canceling comes before the exclusions and types, so a canceling button works even when only
    // a Vector2 is expected.
    if (Matches(m_Canceling, layout, control)) {
        Cancel();
        return;
    }
    if (Matches(m_Excluded, layout, control) || !TypeAccepted(layout, control))
        return;
    // Path, flag and override are all in place before the callback, which can thus read
    // SelectedPath and the new binding.
    Stop();
    m_Selected = "<" + std::string(LayoutName(layout)) + ">/" + std::string(ControlName(layout, control));
    m_Completed = true;
    if (m_Action)
        m_Action->ApplyBindingOverride(m_BindingIndex, m_Selected);
    if (m_OnComplete)
        m_OnComplete(*this);
}

} // namespace engine::input
