/*
 * Translates SDL events into queued input for an InputSystem. It adds one keyboard, mouse and
 * touchscreen for its whole life, and a gamepad for each controller SDL reports. HandleEvent
 * converts SDL's coordinates, axis ranges and button numbers to the engine's and queues the
 * result, so actions hear of it at the system's next Update; typed text is raised at once instead.
 * Held keys and mouse buttons are remembered so that losing the focus can release them.
 * SetScreenSize must follow the drawing size, as mouse and touch positions are scaled by it.
 */
#include "engine/input/SdlInputDevices.h"

#include <SDL.h>
#include <SDL_touch.h>
#include <SDL_video.h>
#include <algorithm>
#include <cmath>

#include "engine/input/InputControls.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine::input {
namespace {
// Gives -1 for a button without a control, which HandleEvent drops.
int ButtonControl(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MouseControl::LeftButton;
    case SDL_BUTTON_RIGHT: return MouseControl::RightButton;
    case SDL_BUTTON_MIDDLE: return MouseControl::MiddleButton;
    case SDL_BUTTON_X1: return MouseControl::BackButton;
    case SDL_BUTTON_X2: return MouseControl::ForwardButton;
    default: return -1;
    }
}

// SDL names the face buttons by letter, the engine by place: A is the south button. Buttons not
// listed, such as the guide button, give -1 and are ignored.
int PadButtonControl(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadControl::ButtonSouth;
    case SDL_CONTROLLER_BUTTON_B: return GamepadControl::ButtonEast;
    case SDL_CONTROLLER_BUTTON_X: return GamepadControl::ButtonWest;
    case SDL_CONTROLLER_BUTTON_Y: return GamepadControl::ButtonNorth;
    case SDL_CONTROLLER_BUTTON_BACK: return GamepadControl::Select;
    case SDL_CONTROLLER_BUTTON_START: return GamepadControl::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadControl::LeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadControl::RightStickPress;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadControl::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadControl::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadControl::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadControl::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadControl::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadControl::DpadRight;
    default: return -1;
    }
}

// Multiplying by an odd number keeps different touch ids different and spreads them over the 64
// bits, so small finger ids mixed in by XOR are unlikely to make two devices' keys meet. Within
// one device, different fingers always get different keys. The product is unsigned because it is
// meant to wrap.
std::int64_t FingerKey(SDL_TouchID touch, SDL_FingerID finger)
{
    // Finger ids repeat across touch devices (the mouse's stand-in finger among them).
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(touch) * 0x9E3779B97F4A7C15ull) ^ static_cast<std::int64_t>(finger);
}
} // namespace

SdlInputDevices::SdlInputDevices(InputSystem& system) : m_System(system)
{
    m_KeyboardId = m_System.AddDevice(DeviceLayout::Keyboard, "Keyboard").Id();
    m_MouseId = m_System.AddDevice(DeviceLayout::Mouse, "Mouse").Id();
    m_TouchscreenId = m_System.AddDevice(DeviceLayout::Touchscreen, "Touchscreen").Id();
    m_Controllers.reserve(4);
}

SdlInputDevices::~SdlInputDevices()
{
    // CloseController erases the entry it is given, which is what ends this loop.
    while (!m_Controllers.empty())
        CloseController(m_Controllers.back().instance);
    m_System.RemoveDevice(m_TouchscreenId);
    m_System.RemoveDevice(m_MouseId);
    m_System.RemoveDevice(m_KeyboardId);
}

void SdlInputDevices::SetScreenSize(int width, int height)
{
    m_ScreenWidth = width;
    m_ScreenHeight = height;
}

std::int64_t SdlInputDevices::MouseStandInFinger() { return FingerKey(SDL_MOUSE_TOUCHID, 0); }

// The dead zone is round: it works on the length of the stick's vector and keeps its direction, so
// a slow diagonal does not snap to an axis. Length grows from 0 at StickDeadZoneMin to 1 at
// StickDeadZoneMax, and halfway between them gives 0.5. The clamp is there for -32768, which would
// come out slightly beyond -1.
Vec2 SdlInputDevices::StickValue(Sint16 x, Sint16 y)
{
    // SDL's y grows downwards; ours grows upwards.
    const Vec2 raw{std::clamp(x / 32767.0f, -1.0f, 1.0f), std::clamp(-(y / 32767.0f), -1.0f, 1.0f)};
    const float length = raw.Length();
    if (length < StickDeadZoneMin)
        return {};
    // The cap also shortens corners: a reading of (1, 1), about 1.41 long, comes out as (0.71,
    // 0.71) once it is past StickDeadZoneMax.
    const float scaled = std::min(1.0f, (length - StickDeadZoneMin) / (StickDeadZoneMax - StickDeadZoneMin));
    return raw * (scaled / length);
}

const char* SdlInputDevices::ManufacturerOf(Uint16 vendor)
{
    switch (vendor) {
    case 0x054C: return "Sony Interactive Entertainment";
    case 0x045E: return "Microsoft Corporation";
    case 0x057E: return "Nintendo Co., Ltd.";
    default: return "";
    }
}

// SDL counts y down from the top in window points; the result counts up from the bottom in drawing
// pixels. With a window of 1280 x 720 points drawn at 2560 x 1440, the point (100, 0) becomes
// (200, 1439). Without a known window the scale stays 1.
Vec2 SdlInputDevices::MousePosition(Uint32 windowId, int x, int y) const
{
    float sx = 1.0f, sy = 1.0f;
    int height = m_ScreenHeight;
    if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        // Window points to drawing pixels, for screens that draw at a higher density.
        if (w > 0 && h > 0 && m_ScreenWidth > 0 && m_ScreenHeight > 0) {
            sx = static_cast<float>(m_ScreenWidth) / static_cast<float>(w);
            sy = static_cast<float>(m_ScreenHeight) / static_cast<float>(h);
        } else if (h > 0) {
            // No screen size has been set, so the window's own height is used to flip y.
            height = h;
        }
    }
    return {static_cast<float>(x) * sx, static_cast<float>(height - 1) - static_cast<float>(y) * sy};
}

// Queues a zero for each key and mouse button still marked as held, then forgets them. Controls
// that are already up get nothing, so no needless releases are queued.
void SdlInputDevices::ReleaseHeld()
{
    for (size_t sc = 0; sc < m_KeysHeld.size(); ++sc)
        if (m_KeysHeld.test(sc))
            m_System.QueueValue(m_KeyboardId, static_cast<std::uint16_t>(sc), {});
    m_KeysHeld.reset();
    for (std::uint16_t c = MouseControl::LeftButton; c <= MouseControl::BackButton; ++c)
        if (m_ButtonsHeld & (1u << c))
            m_System.QueueValue(m_MouseId, c, {});
    m_ButtonsHeld = 0;
}

void SdlInputDevices::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // This comes before the repeat check so that holding backspace goes on deleting. SDL sends
        // no text event for that key.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE)
            m_System.OnTextInput.Raise("\b");
        // The first press already set the key to 1; a repeat carries no new state.
        if (event.key.repeat)
            return;
        // SDL's unknown key is scancode 0, and the upper bound keeps the index inside m_KeysHeld
        // and the keyboard's controls.
        const int sc = event.key.keysym.scancode;
        if (sc <= 0 || sc >= static_cast<int>(KeyboardControl::KeyCount))
            return;
        const bool down = event.type == SDL_KEYDOWN;
        m_KeysHeld.set(static_cast<size_t>(sc), down);
        m_System.QueueValue(m_KeyboardId, static_cast<std::uint16_t>(sc), {down ? 1.0f : 0.0f, 0.0f});
        return;
    }
    case SDL_TEXTINPUT:
        m_System.OnTextInput.Raise(event.text.text);
        return;
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events. The finger events below already deliver them,
        // so taking these too would count each touch twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return;
        m_System.QueueValue(m_MouseId, MouseControl::Position, MousePosition(event.motion.windowID, event.motion.x, event.motion.y));
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return;
        const int control = ButtonControl(event.button.button);
        if (control < 0)
            return;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // The bit number is the engine's control id, not SDL's button number, as ReleaseHeld tests
        // it that way.
        m_ButtonsHeld = down ? (m_ButtonsHeld | (1u << control)) : (m_ButtonsHeld & ~(1u << control));
        // Queued ahead of the button, because inputs are applied one at a time and an action that
        // hears the click should read the place where it happened.
        m_System.QueueValue(m_MouseId, MouseControl::Position, MousePosition(event.button.windowID, event.button.x, event.button.y));
        m_System.QueueValue(m_MouseId, static_cast<std::uint16_t>(control), {down ? 1.0f : 0.0f, 0.0f});
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window. The finite check is needed since
        // clamp lets a NaN through.
        const float x = std::isfinite(event.tfinger.x) ? std::clamp(event.tfinger.x, 0.0f, 1.0f) : 0.0f;
        const float y = std::isfinite(event.tfinger.y) ? std::clamp(event.tfinger.y, 0.0f, 1.0f) : 0.0f;
        // On a 1920 x 1080 screen, the fractions (0.5, 0.25) become (960, 810), as y is turned to
        // count from the bottom.
        const Vec2 position{x * static_cast<float>(m_ScreenWidth), (1.0f - y) * static_cast<float>(m_ScreenHeight)};
        const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
        m_System.QueueTouch(phase, FingerKey(event.tfinger.touchId, event.tfinger.fingerId), position);
        return;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // In this event, which is a joystick index; in the removal and input events it is the
        // instance id. The two must not be mixed up, so OpenController looks up the instance id
        // itself.
        OpenController(event.cdevice.which);
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(event.cdevice.which);
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const Controller* c = FindController(event.cbutton.which);
        const int control = PadButtonControl(event.cbutton.button);
        if (c && control >= 0)
            m_System.QueueValue(c->deviceId, static_cast<std::uint16_t>(control), {event.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f, 0.0f});
        return;
    }
    case SDL_CONTROLLERAXISMOTION: {
        Controller* c = FindController(event.caxis.which);
        const int axis = event.caxis.axis;
        if (!c || axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX)
            return;
        // SDL reports one axis per event, but a stick's value needs both. The last raw reading of
        // each is kept, so a change in x is combined with the latest y.
        c->axes[axis] = event.caxis.value;
        switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
        case SDL_CONTROLLER_AXIS_LEFTY:
            m_System.QueueValue(c->deviceId, GamepadControl::LeftStick,
                                StickValue(c->axes[SDL_CONTROLLER_AXIS_LEFTX], c->axes[SDL_CONTROLLER_AXIS_LEFTY]));
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
        case SDL_CONTROLLER_AXIS_RIGHTY:
            m_System.QueueValue(c->deviceId, GamepadControl::RightStick,
                                StickValue(c->axes[SDL_CONTROLLER_AXIS_RIGHTX], c->axes[SDL_CONTROLLER_AXIS_RIGHTY]));
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            // Triggers rest at 0 and need no dead zone here: a raw value of 16384 gives about 0.5.
            m_System.QueueValue(c->deviceId, axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? GamepadControl::LeftTrigger : GamepadControl::RightTrigger,
                                {std::clamp(event.caxis.value / 32767.0f, 0.0f, 1.0f), 0.0f});
            break;
        default:
            break;
        }
        return;
    }
    case SDL_WINDOWEVENT:
        // Keys let go while another window has the focus send no release to us.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            ReleaseHeld();
        return;
    default:
        return;
    }
}

// The pointer leads into m_Controllers and holds only until a controller is opened or closed.
SdlInputDevices::Controller* SdlInputDevices::FindController(SDL_JoystickID instance)
{
    for (Controller& c : m_Controllers)
        if (c.instance == instance)
            return &c;
    return nullptr;
}

void SdlInputDevices::OpenController(int joystickIndex)
{
    if (!SDL_IsGameController(joystickIndex))
        return;
    // SDL announces a controller once at start-up and may again when the subsystem settles.
    if (FindController(SDL_JoystickGetDeviceInstanceID(joystickIndex)))
        return;
    SDL_GameController* handle = SDL_GameControllerOpen(joystickIndex);
    if (!handle) {
        Logger::Warning(std::string("A game controller could not be opened: ") + SDL_GetError());
        return;
    }
    // The joystick index can change as devices come and go, so the entry is filed under the
    // instance id that later events carry.
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    const char* name = SDL_GameControllerName(handle);
    Controller c{};
    c.instance = instance;
    c.handle = handle;
    // SDL may have no name for the controller, and a std::string must not be built from null.
    c.deviceId = m_System.AddDevice(DeviceLayout::Gamepad, name ? name : "", ManufacturerOf(SDL_GameControllerGetVendor(handle))).Id();
    m_Controllers.push_back(c);
}

void SdlInputDevices::CloseController(SDL_JoystickID instance)
{
    const auto it = std::find_if(m_Controllers.begin(), m_Controllers.end(), [&](const Controller& c) { return c.instance == instance; });
    if (it == m_Controllers.end())
        return;
    // Copied because the erase ends the entry's life, while its device id and handle are still
    // needed. The entry goes first, so listeners told of the removal find the controller already
    // forgotten here.
    const Controller c = *it;
    m_Controllers.erase(it);
    m_System.RemoveDevice(c.deviceId);
    // After SDL has shut down the handle is gone already.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        SDL_GameControllerClose(c.handle);
}

} // namespace engine::input
