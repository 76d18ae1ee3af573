/*
 * Keeps a device's state as a flat list of floats and answers reads of its controls from it. Write
 * and WriteGamepad store into the slots through SetRaw; Read and ReadGamepad return a slot or work
 * a value out of several, so a derived control such as anyKey or a stick direction cannot drift
 * from the stored ones. The keyboard also keeps a count of held keys and, per key, the number of
 * the update in which it last went down. That number comes from BeginUpdate, which has to run
 * before an update's writes for WentDown to report them.
 */
#include "engine/input/InputDevice.h"

#include <algorithm>
#include <SDL_scancode.h>

namespace engine::input {
namespace {
// Stored slots of the layouts other than the keyboard (whose slots are its scancodes).
namespace MouseRaw { enum : size_t { X, Y, Left, Right, Middle, Forward, Back, Count }; }
namespace PadRaw { enum : size_t { LeftTrigger = GamepadControl::LeftTrigger, RightTrigger, LeftX, LeftY, RightX, RightY, Count }; }
namespace TouchRaw { enum : size_t { X, Y, Press, Count }; }

// The number of stored floats, not of controls: a gamepad answers 31 controls from 20 slots. The
// constructor sizes m_Raw with it, so a new slot has to go before its enum's Count.
size_t RawCount(DeviceLayout layout)
{
    switch (layout) {
    case DeviceLayout::Keyboard: return KeyboardControl::KeyCount;
    case DeviceLayout::Mouse: return MouseRaw::Count;
    case DeviceLayout::Gamepad: return PadRaw::Count;
    case DeviceLayout::Touchscreen: return TouchRaw::Count;
    case DeviceLayout::Count: break;
    }
    return 0;
}

// The flag tells a two-axis value from a single one. A button and an axis are built alike; only
// the range of the value passed in differs.
InputValue Button(float v) { return {{v, 0.0f}, false}; }
InputValue Axis(float v) { return {{v, 0.0f}, false}; }
InputValue Vector(float x, float y) { return {{x, y}, true}; }
float Positive(float v) { return v > 0.0f ? v : 0.0f; }
// NaN and the infinities become 0 here, ahead of the clamping in the write methods, because
// std::clamp does not turn NaN into a number.
float Clean(float v) { return std::isfinite(v) ? v : 0.0f; }
} // namespace

InputDevice::InputDevice(int id, DeviceLayout layout, std::string displayName, std::string manufacturer)
    : m_Id(id), m_Layout(layout), m_DisplayName(std::move(displayName)), m_Manufacturer(std::move(manufacturer)),
      m_Raw(RawCount(layout), 0.0f), m_DownAt(layout == DeviceLayout::Keyboard ? RawCount(layout) : 0, 0)
{
}

// Stamps start at 0 and so does m_Update, so without the first test every key of a device that has
// seen no update would count as just pressed. For other layouts the stamp list is empty and the
// size test gives false.
bool InputDevice::WentDown(std::uint16_t control) const
{
    return m_Update != 0 && control < m_DownAt.size() && m_DownAt[control] == m_Update;
}

void InputDevice::SetRaw(size_t i, float v)
{
    if (i < m_Raw.size())
        m_Raw[i] = Clean(v);
}

InputValue InputDevice::Read(std::uint16_t control) const
{
    switch (m_Layout) {
    case DeviceLayout::Keyboard:
        if (control < KeyboardControl::KeyCount)
            return Button(Raw(control));
        switch (control) {
        case KeyboardControl::AnyKey: return Button(m_KeysDown > 0 ? 1.0f : 0.0f);
        // The stronger side counts, so letting go of left Shift while right Shift is held still
        // reads 1.
        case KeyboardControl::Shift: return Button(std::max(Raw(SDL_SCANCODE_LSHIFT), Raw(SDL_SCANCODE_RSHIFT)));
        case KeyboardControl::Ctrl: return Button(std::max(Raw(SDL_SCANCODE_LCTRL), Raw(SDL_SCANCODE_RCTRL)));
        case KeyboardControl::Alt: return Button(std::max(Raw(SDL_SCANCODE_LALT), Raw(SDL_SCANCODE_RALT)));
        default: return {};
        }
    case DeviceLayout::Mouse:
        switch (control) {
        case MouseControl::Position: return Vector(Raw(MouseRaw::X), Raw(MouseRaw::Y));
        case MouseControl::LeftButton: return Button(Raw(MouseRaw::Left));
        case MouseControl::RightButton: return Button(Raw(MouseRaw::Right));
        case MouseControl::MiddleButton: return Button(Raw(MouseRaw::Middle));
        case MouseControl::ForwardButton: return Button(Raw(MouseRaw::Forward));
        case MouseControl::BackButton: return Button(Raw(MouseRaw::Back));
        case MouseControl::Press:
            return Button(std::max({Raw(MouseRaw::Left), Raw(MouseRaw::Right), Raw(MouseRaw::Middle), Raw(MouseRaw::Forward),
                                    Raw(MouseRaw::Back)}));
        default: return {};
        }
    case DeviceLayout::Gamepad:
        return ReadGamepad(control);
    case DeviceLayout::Touchscreen:
        switch (control) {
        case TouchscreenControl::Position: return Vector(Raw(TouchRaw::X), Raw(TouchRaw::Y));
        case TouchscreenControl::Press: return Button(Raw(TouchRaw::Press));
        default: return {};
        }
    case DeviceLayout::Count:
        break;
    }
    return {};
}

InputValue InputDevice::ReadGamepad(std::uint16_t control) const
{
    using namespace GamepadControl;
    // Controls 0 to 15 have the same numbers as their slots and can index them directly. From 16
    // on the two numberings part: control 16 is the whole left stick, slot 16 only its x.
    if (control <= DpadRight || control == LeftTrigger || control == RightTrigger)
        return Button(Raw(control));
    const float lx = Raw(PadRaw::LeftX), ly = Raw(PadRaw::LeftY), rx = Raw(PadRaw::RightX), ry = Raw(PadRaw::RightY);
    switch (control) {
    case LeftStick: return Vector(lx, ly);
    case RightStick: return Vector(rx, ry);
    // Opposite directions cancel, so left and right held together give x 0. Diagonals are not
    // normalised: up and right read (1, 1).
    case Dpad: return Vector(Raw(DpadRight) - Raw(DpadLeft), Raw(DpadUp) - Raw(DpadDown));
    // Each half of an axis reads as a button of its own: y at -0.4 gives 0.4 for down and 0 for
    // up.
    case LeftStickUp: return Button(Positive(ly));
    case LeftStickDown: return Button(Positive(-ly));
    case LeftStickLeft: return Button(Positive(-lx));
    case LeftStickRight: return Button(Positive(lx));
    case LeftStickX: return Axis(lx);
    case LeftStickY: return Axis(ly);
    case RightStickUp: return Button(Positive(ry));
    case RightStickDown: return Button(Positive(-ry));
    case RightStickLeft: return Button(Positive(-rx));
    case RightStickRight: return Button(Positive(rx));
    case RightStickX: return Axis(rx);
    case RightStickY: return Axis(ry);
    default: return {};
    }
}

// Needs no device, so InputScript can check a line before one exists. The mouse's press is worked
// out from its five buttons and refused, while the touch screen's press has its own slot and is
// accepted.
bool InputDevice::IsWritable(DeviceLayout layout, std::uint16_t control)
{
    switch (layout) {
    case DeviceLayout::Keyboard: return control < KeyboardControl::KeyCount;
    case DeviceLayout::Mouse: return control < MouseControl::Press;
    case DeviceLayout::Gamepad: return control < GamepadControl::Count && control != GamepadControl::Dpad;
    case DeviceLayout::Touchscreen: return control < TouchscreenControl::Count;
    case DeviceLayout::Count: break;
    }
    return false;
}

bool InputDevice::Write(std::uint16_t control, Vec2 value)
{
    if (!IsWritable(m_Layout, control))
        return false;
    const float v = Clean(value.x);
    switch (m_Layout) {
    case DeviceLayout::Keyboard: {
        // Only a step between zero and above zero moves the count: 0 to 1 adds one, 1 to 0.3
        // nothing, 0.3 to 0 takes one away. A repeated 1 for a held key therefore neither counts
        // twice nor renews its stamp.
        const bool was = Raw(control) > 0.0f;
        SetRaw(control, std::clamp(v, 0.0f, 1.0f));
        const bool now = Raw(control) > 0.0f;
        m_KeysDown += (now ? 1 : 0) - (was ? 1 : 0);
        if (now && !was && control < m_DownAt.size())
            m_DownAt[control] = m_Update;
        return true;
    }
    case DeviceLayout::Mouse:
        if (control == MouseControl::Position) {
            // Positions are stored without a clamp, as they are screen coordinates; SetRaw still
            // cleans each component.
            SetRaw(MouseRaw::X, value.x);
            SetRaw(MouseRaw::Y, value.y);
        } else {
            // Relies on both mouse enums listing the buttons in the same order: ForwardButton is
            // 4, so the slot is 2 + (4 - 1) = 5, which is MouseRaw::Forward.
            SetRaw(MouseRaw::Left + (control - MouseControl::LeftButton), std::clamp(v, 0.0f, 1.0f));
        }
        return true;
    case DeviceLayout::Gamepad:
        return WriteGamepad(control, value);
    case DeviceLayout::Touchscreen:
        if (control == TouchscreenControl::Position) {
            SetRaw(TouchRaw::X, value.x);
            SetRaw(TouchRaw::Y, value.y);
        } else {
            SetRaw(TouchRaw::Press, std::clamp(v, 0.0f, 1.0f));
        }
        return true;
    case DeviceLayout::Count:
        break;
    }
    return false;
}

bool InputDevice::WriteGamepad(std::uint16_t control, Vec2 value)
{
    using namespace GamepadControl;
    const float v = Clean(value.x);
    auto stick = [&](size_t x, size_t y, float vx, float vy) {
        SetRaw(x, std::clamp(Clean(vx), -1.0f, 1.0f));
        SetRaw(y, std::clamp(Clean(vy), -1.0f, 1.0f));
    };
    if (control <= DpadRight || control == LeftTrigger || control == RightTrigger) {
        SetRaw(control, std::clamp(v, 0.0f, 1.0f));
        return true;
    }
    const float a = std::clamp(v, 0.0f, 1.0f);
    switch (control) {
    case LeftStick: stick(PadRaw::LeftX, PadRaw::LeftY, value.x, value.y); return true;
    case RightStick: stick(PadRaw::RightX, PadRaw::RightY, value.x, value.y); return true;
    // Both directions write the same slot, so the last write wins: up 1 followed by down 0.4
    // leaves y at -0.4, and up then reads 0.
    case LeftStickUp: SetRaw(PadRaw::LeftY, a); return true;
    case LeftStickDown: SetRaw(PadRaw::LeftY, -a); return true;
    case LeftStickLeft: SetRaw(PadRaw::LeftX, -a); return true;
    case LeftStickRight: SetRaw(PadRaw::LeftX, a); return true;
    case LeftStickX: SetRaw(PadRaw::LeftX, std::clamp(v, -1.0f, 1.0f)); return true;
    case LeftStickY: SetRaw(PadRaw::LeftY, std::clamp(v, -1.0f, 1.0f)); return true;
    case RightStickUp: SetRaw(PadRaw::RightY, a); return true;
    case RightStickDown: SetRaw(PadRaw::RightY, -a); return true;
    case RightStickLeft: SetRaw(PadRaw::RightX, -a); return true;
    case RightStickRight: SetRaw(PadRaw::RightX, a); return true;
    case RightStickX: SetRaw(PadRaw::RightX, std::clamp(v, -1.0f, 1.0f)); return true;
    case RightStickY: SetRaw(PadRaw::RightY, std::clamp(v, -1.0f, 1.0f)); return true;
    default: return false;
    }
}

} // namespace engine::input
