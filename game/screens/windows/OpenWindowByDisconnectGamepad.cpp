/*
 * Listens to the input system's device changes while enabled and turns the removal of a gamepad
 * into a window request. OnDeviceChange filters the event, and OpenWindow tests the window's own
 * conditions.
 */
#include "game/screens/windows/OpenWindowByDisconnectGamepad.h"

#include "engine/input/InputSystem.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/screens/windows/SpiderAlive.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void OpenWindowByDisconnectGamepad::OnEnabled()
{
    m_DeviceChange = engine::input::InputSystem::Main().OnDeviceChange.AddScoped(
        [this](engine::input::InputDevice& device, engine::input::InputDeviceChange change) { OnDeviceChange(device, change); });
}

void OpenWindowByDisconnectGamepad::OnDeviceChange(engine::input::InputDevice& device, engine::input::InputDeviceChange change)
{
    if (change == engine::input::InputDeviceChange::Removed && InputModeUtil::IsGamepad(device))
        OpenWindow();
}

void OpenWindowByDisconnectGamepad::OpenWindow()
{
    // Tested once, when the pad goes: a disconnect without focus or with a dead Spider is not
    // remembered for later.
    if (WindowAsset_ && HasFocus() && IsSpiderAlive(Spider))
        WindowsAggregator::SetWindow(WindowAsset_->ID(), IsNeedCloseWindow);
}

} // namespace durnhold
