#pragma once
// One input device: a keyboard, a mouse, a game controller, a touch screen, or a virtual or scripted one. It
// holds the current state of its controls; SDL events, scripts and on-screen controls all write it through
// the input system's queue, so every source goes through the same control paths.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/InputControls.h"
#include "engine/input/InputValue.h"

namespace engine::input {

class InputDevice {
public:
    InputDevice(int id, DeviceLayout layout, std::string displayName, std::string manufacturer);

    int Id() const { return m_Id; }
    DeviceLayout Layout() const { return m_Layout; }
    const std::string& DisplayName() const { return m_DisplayName; }
    // From the device's description; empty when the platform does not tell.
    const std::string& Manufacturer() const { return m_Manufacturer; }

    InputValue Read(std::uint16_t control) const;
    // Stores a value; false for a control read from others (anyKey, ctrl, dpad) or one the layout lacks.
    // A stick direction writes its axis ("leftStick/up" 1 sets the stick's y to +1).
    bool Write(std::uint16_t control, Vec2 value);
    static bool IsWritable(DeviceLayout layout, std::uint16_t control);

    // Keyboard: the key went down during the input system's latest update (a press and release within it
    // still counts); false for other layouts and controls.
    bool WentDown(std::uint16_t control) const;
    // The input system numbers its updates; key presses are stamped with the running one.
    void BeginUpdate(std::uint64_t update) { m_Update = update; }

private:
    friend class InputSystem; // gives a device made ahead of time its id when it is added

    float Raw(size_t i) const { return i < m_Raw.size() ? m_Raw[i] : 0.0f; }
    void SetRaw(size_t i, float v);
    InputValue ReadGamepad(std::uint16_t control) const;
    bool WriteGamepad(std::uint16_t control, Vec2 value);

    int m_Id;
    DeviceLayout m_Layout;
    std::string m_DisplayName;
    std::string m_Manufacturer;
    std::vector<float> m_Raw; // the stored controls; the rest are read from these
    int m_KeysDown = 0;      // keyboard: scancodes held, for anyKey
    std::vector<std::uint64_t> m_DownAt; // keyboard: the update in which each key last went down
    std::uint64_t m_Update = 0;
};

} // namespace engine::input
