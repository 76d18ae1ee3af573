#pragma once
// A stick drawn on the touch screen: a finger that lands in its area takes hold of it, and the finger's offset
// from the stick's centre, over the movement range, becomes the value of a stick of the on-screen gamepad
// (its right stick unless told otherwise). Lifting the finger returns the stick to rest.
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/IOnScreenControl.h"

namespace engine::input {

class InputSystem;

class OnScreenStick final : public IOnScreenControl {
public:
    // area and centre in screen pixels with the origin at the bottom left; movementRange in pixels.
    // controlPath: a stick of the gamepad layout; any other path is reported and the right stick is used.
    OnScreenStick(InputSystem& system, Rect area, Vec2 centre, float movementRange,
                  std::string_view controlPath = "<Gamepad>/rightStick");
    ~OnScreenStick() override;
    OnScreenStick(const OnScreenStick&) = delete;
    OnScreenStick& operator=(const OnScreenStick&) = delete;

    bool OnTouch(TouchPhase phase, std::int64_t finger, Vec2 position) override;

    Vec2 Value() const { return m_Value; }
    bool IsHeld() const { return m_Held; }
    void SetArea(Rect area) { m_Area = area; }
    void SetCentre(Vec2 centre) { m_Centre = centre; }

private:
    void Send(Vec2 value);

    InputSystem& m_System;
    Rect m_Area;
    Vec2 m_Centre;
    float m_MovementRange;
    std::uint16_t m_Control;
    int m_GamepadId = 0;
    bool m_Held = false;
    Vec2 m_Value{};
};

} // namespace engine::input
