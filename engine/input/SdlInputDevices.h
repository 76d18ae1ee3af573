#pragma once
// Feeds the input system from SDL events: the keyboard by scancode, the mouse with its origin at the bottom
// left of the screen, game controllers as they come and go, and touches. Mouse events that SDL makes up from
// touches are dropped (a finger is not a mouse click); touches that SDL makes up from the mouse are kept, so
// on a desktop the mouse works the on-screen controls as a finger does.
#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <bitset>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine::input {

class InputSystem;

class SdlInputDevices {
public:
    explicit SdlInputDevices(InputSystem& system);
    ~SdlInputDevices();
    SdlInputDevices(const SdlInputDevices&) = delete;
    SdlInputDevices& operator=(const SdlInputDevices&) = delete;

    void HandleEvent(const SDL_Event& event);
    // The drawing size in pixels, used where an event comes from no window (headless runs, tests).
    void SetScreenSize(int width, int height);

    int KeyboardId() const { return m_KeyboardId; }
    int MouseId() const { return m_MouseId; }
    int TouchscreenId() const { return m_TouchscreenId; }
    int ControllerCount() const { return static_cast<int>(m_Controllers.size()); }

    // A radial dead zone: stick noise at rest reads as 0 and the outer rim as full deflection.
    static Vec2 StickValue(Sint16 x, Sint16 y);
    static constexpr float StickDeadZoneMin = 0.125f;
    static constexpr float StickDeadZoneMax = 0.925f;
    static const char* ManufacturerOf(Uint16 vendor);
    // The finger key of the touches SDL makes up from the mouse: user interface that reads the mouse itself
    // leaves them alone, so one click is not taken twice.
    static std::int64_t MouseStandInFinger();

private:
    struct Controller {
        SDL_JoystickID instance;
        SDL_GameController* handle;
        int deviceId;
        Sint16 axes[SDL_CONTROLLER_AXIS_MAX];
    };

    void OpenController(int joystickIndex);
    void CloseController(SDL_JoystickID instance);
    Controller* FindController(SDL_JoystickID instance);
    Vec2 MousePosition(Uint32 windowId, int x, int y) const;
    void ReleaseHeld();

    InputSystem& m_System;
    int m_KeyboardId = 0;
    int m_MouseId = 0;
    int m_TouchscreenId = 0;
    int m_ScreenWidth = 0;
    int m_ScreenHeight = 0;
    std::vector<Controller> m_Controllers;
    std::bitset<512> m_KeysHeld;  // as queued, so a release reaches keys whose press is still in the queue
    unsigned m_ButtonsHeld = 0;   // mouse buttons, one bit per control
};

} // namespace engine::input
