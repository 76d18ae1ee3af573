#pragma once
// Timed input for headless runs and reproductions (--input-script FILE). One event per line:
//   <frame> <control path> <value> [<y>]        e.g. "12 <Keyboard>/e 1", "30 <Gamepad>/rightStick 0.6 0.8"
//   <frame> touch <began|moved|ended> <finger> <x> <y>
// Frames count from 0, the first frame of the run; events of one frame keep the file's order. '#' starts a
// comment. A control path goes to the first device of its layout; a gamepad is added when the run has none.
// A line that cannot be read is reported with the file and line number and skipped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/IOnScreenControl.h"
#include "engine/input/InputControlPath.h"

namespace engine::input {

class InputSystem;

struct InputScriptEvent {
    long long frame = 0;
    bool isTouch = false;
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

    const std::vector<InputScriptEvent>& Events() const { return m_Events; }
    bool Finished() const { return m_Next >= m_Events.size(); }
    // Queues the events stamped with this frame and any earlier ones not yet queued.
    void QueueFrame(long long frame, InputSystem& system);

private:
    std::string m_Source;
    std::vector<InputScriptEvent> m_Events; // by frame, then line
    size_t m_Next = 0;
};

} // namespace engine::input
