#pragma once
// The engine's any-key query for the screens: whether a keyboard key or a mouse button went down since the
// last poll (a key held from before counts once, when it went down).
#include "engine/input/InputControls.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace durnhold {

class AnyKeyPress {
public:
    // Call once per frame.
    bool Poll()
    {
        const bool now = Held();
        const bool down = now && !m_Held;
        m_Held = now;
        return down;
    }
    // Takes what is held now as already seen: a key that opened a screen does not count on it.
    void Prime() { m_Held = Held(); }

private:
    static bool Held()
    {
        using namespace engine::input;
        bool now = false;
        if (const InputDevice* keyboard = InputSystem::Main().FirstDevice(DeviceLayout::Keyboard))
            now = keyboard->Read(KeyboardControl::AnyKey).AsFloat() > 0.5f;
        if (const InputDevice* mouse = InputSystem::Main().FirstDevice(DeviceLayout::Mouse)) {
            static const auto left = FindControl(DeviceLayout::Mouse, "leftButton");
            static const auto right = FindControl(DeviceLayout::Mouse, "rightButton");
            if (left && mouse->Read(*left).AsFloat() > 0.5f)
                now = true;
            if (right && mouse->Read(*right).AsFloat() > 0.5f)
                now = true;
        }
        return now;
    }

    bool m_Held = false;
};

} // namespace durnhold
