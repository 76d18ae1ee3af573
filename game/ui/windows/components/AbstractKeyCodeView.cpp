/*
 * Turns key presses and navigation events into OnGetKeyDown calls. OnEnabled records which keys
 * are already held and connects the navigation events, OnUpdate compares the keyboard with that
 * record each frame, and OnDisabled drops the connections.
 */
#include "game/ui/windows/components/AbstractKeyCodeView.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputControls.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "game/core/log/Log.h"
#include "game/input/interfaces/INavigationInput.h"

namespace durnhold {

void AbstractKeyCodeView::OnEnabled()
{
    // Keys held when the window shows do not count as going down.
    ResolveKey();
    WentDown(engine::input::KeyboardControl::AnyKey, m_AnyHeld);
    WentDown(m_Key, m_KeyHeld);
    if (isAny && NavigationInput) {
        m_Confirm = NavigationInput->OnConfirm().AddScoped([this] { OnNavigation(); });
        m_Cancel = NavigationInput->OnCancel().AddScoped([this] { OnNavigation(); });
        m_Start = NavigationInput->OnStart().AddScoped([this] { OnNavigation(); });
    }
}

void AbstractKeyCodeView::OnDisabled()
{
    m_Confirm.Disconnect();
    m_Cancel.Disconnect();
    m_Start.Disconnect();
}

void AbstractKeyCodeView::OnNavigation()
{
    if (HasFocus())
        OnGetKeyDown();
}

// Reports the change from up to down and stores the new state in held: a key down for three frames
// gives true, false, false. Without a keyboard, or with a negative control, the key reads as up.
bool AbstractKeyCodeView::WentDown(int control, bool& held)
{
    const engine::input::InputDevice* keyboard = engine::input::InputSystem::Main().FirstDevice(engine::input::DeviceLayout::Keyboard);
    const bool now = keyboard && control >= 0 && keyboard->Read(static_cast<std::uint16_t>(control)).AsFloat() > 0.5f;
    const bool down = now && !held;
    held = now;
    return down;
}

void AbstractKeyCodeView::ResolveKey()
{
    if (m_Key == -1) {
        // Set before the lookup, so an empty or unknown keyCode is looked up, and reported, only
        // once.
        m_Key = -2;
        if (!keyCode.empty()) {
            if (auto control = engine::input::FindControl(engine::input::DeviceLayout::Keyboard, keyCode))
                m_Key = *control;
            else
                Log::e("\"" + Owner().Name() + "\": keyCode \"" + keyCode + "\" names no key of the keyboard; only other keys count");
        }
    }
}

void AbstractKeyCodeView::OnUpdate()
{
    ResolveKey();
    // Both are read every frame, so a key that went down while the window had no focus is not taken later.
    const bool any = WentDown(engine::input::KeyboardControl::AnyKey, m_AnyHeld);
    const bool key = WentDown(m_Key, m_KeyHeld);
    if (!HasFocus())
        return;
    // One test for both, so a key that matches keyCode while isAny is set calls OnGetKeyDown once.
    if ((isAny && any) || key)
        OnGetKeyDown();
    OnFocusedUpdate();
}

} // namespace durnhold
