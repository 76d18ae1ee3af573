#pragma once
// Timed input for headless runs and reproductions (--input-script FILE). One event per line:
//   <frame> <control path> <value> [<y>]        e.g. "12 <Keyboard>/e 1", "30 <Gamepad>/rightStick 0.6 0.8"
//   <frame> touch <began|moved|ended> <finger> <x> <y>
// Frames count from 0, the first frame of the run; events of one frame keep the file's order. '#' starts a
// comment. A control path goes to the first device of its layout; a gamepad is added when the run has none.
// Positions (the mouse's and touchscreen's position, touches) are written for a reference screen, 1920 x 1080
// unless a line "reference <width> <height>" names another, and a run maps them onto its window as the game's
// canvases map their layout: scaled by the window's height over the reference height, x kept about the
// centre. So a script clicks the same centred button at 1920 x 1080, 1280 x 720 or 2400 x 1080.
// A line that cannot be read is reported with the file and line number and skipped.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/IOnScreenControl.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"

namespace engine::input {

class InputSystem;

struct InputScriptEvent {
    long long frame = 0;
    bool isTouch = false;
    bool isPosition = false; // a mouse or touchscreen position, mapped onto the screen like a touch
    InputControlPath path{};
    TouchPhase phase = TouchPhase::Began;
    std::int64_t finger = 0;
    Vec2 value{};
    int line = 0;
};

class InputScript {
public:
    static InputScript Load(const std::string& file);
    static InputScript Parse(std::string_view text, std::string_view source);

    static constexpr Vec2 DefaultReference{1920.0f, 1080.0f};

    const std::vector<InputScriptEvent>& Events() const { return m_Events; }
    // The screen size in pixels the script's positions were written for.
    Vec2 Reference() const { return m_Reference; }
    bool Finished() const { return m_Next >= m_Events.size(); }
    // Queues the events stamped with this frame and any earlier ones not yet queued, their positions mapped
    // onto a screen of this size in pixels.
    void QueueFrame(long long frame, InputSystem& system, int screenWidth, int screenHeight);
    // The same with positions as written, on a screen of the reference size.
    void QueueFrame(long long frame, InputSystem& system);
    // A position written for the reference screen, on a screen of this size (bottom-left origin on both).
    static Vec2 ToScreen(Vec2 position, Vec2 reference, int screenWidth, int screenHeight);

private:
    void Queue(long long frame, InputSystem& system, bool asWritten, int screenWidth, int screenHeight);

    std::string m_Source;
    std::vector<InputScriptEvent> m_Events; // by frame, then line
    Vec2 m_Reference = DefaultReference;
    size_t m_Next = 0;
    // A device for each layout the events name, made with the script: the first event of a layout no device
    // has adds it in the middle of play.
    std::vector<std::unique_ptr<InputDevice>> m_Devices;
};

} // namespace engine::input
