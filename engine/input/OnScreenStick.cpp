/*
 * Turns a finger on the stick's area into values for one stick of the shared on-screen gamepad.
 * The constructor acquires the gamepad and registers for touches; InputSystem then calls OnTouch,
 * which queues values through Send. The destructor undoes both, so the InputSystem must outlive
 * the stick.
 */
#include "engine/input/OnScreenStick.h"

#include <cmath>

#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine::input {

OnScreenStick::OnScreenStick(InputSystem& system, Rect area, Vec2 centre, float movementRange, std::string_view controlPath)
    : m_System(system), m_Area(area), m_Centre(centre),
      m_MovementRange(std::isfinite(movementRange) && movementRange > 1.0f ? movementRange : 1.0f),
      m_Control(GamepadControl::RightStick)
{
    const auto path = InputControlPath::Parse(controlPath);
    if (path && path->layout == DeviceLayout::Gamepad && path->Kind() == ControlKind::Vector2 && path->control != GamepadControl::Dpad)
        m_Control = path->control;
    else
        Logger::Error("On-screen stick: '" + std::string(controlPath) + "' is not a stick of the gamepad; it drives <Gamepad>/rightStick");
    m_GamepadId = m_System.AcquireOnScreenGamepad().Id();
    m_System.AddOnScreenControl(this);
}

OnScreenStick::~OnScreenStick()
{
    // When other controls keep the gamepad alive, it would otherwise stay deflected.
    if (m_Held)
        Send({});
    m_System.RemoveOnScreenControl(this);
    m_System.ReleaseOnScreenGamepad();
}

bool OnScreenStick::OnTouch(TouchPhase phase, std::int64_t finger, Vec2 position)
{
    if (phase == TouchPhase::Began) {
        const bool inside = position.x >= m_Area.x && position.x <= m_Area.x + m_Area.width && position.y >= m_Area.y
                            && position.y <= m_Area.y + m_Area.height;
        // Refusing lets the system offer the touch to the next control; a second finger cannot
        // take a held stick.
        if (!inside || m_Held)
            return false;
        m_Held = true;
    }
    if (phase == TouchPhase::Ended) {
        m_Held = false;
        Send({});
        return true;
    }
    // With a range of 100, an offset of (30, 40) gives (0.3, 0.4), while (150, 0) gives 1.5 and is
    // cut to (1, 0).
    Vec2 offset = (position - m_Centre) / m_MovementRange;
    if (offset.Length() > 1.0f)
        offset = offset.Normalized();
    Send(offset);
    return true;
}

void OnScreenStick::Send(Vec2 value)
{
    m_Value = value;
    if (InputDevice* pad = m_System.FindDevice(m_GamepadId); pad)
        m_System.QueueValue(pad->Id(), m_Control, value);
}

} // namespace engine::input
