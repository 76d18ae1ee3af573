/*
 * Turns a text of timed input lines into events and feeds them to the input system frame by frame.
 * Parse checks each line, logs and skips a bad one, sorts the rest by frame and builds in advance
 * the devices they may need. QueueFrame then walks the sorted list with the cursor m_Next, so a
 * script plays once, forwards. Positions stay in reference-screen pixels until they are queued,
 * when ToScreen fits them to the current screen.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine::input {
namespace {
std::string ScriptedName(DeviceLayout layout) { return std::string("Scripted ") + LayoutName(layout); }

// The words are views into the line, so the text must outlive them. Runs of blanks give no empty
// words, and '\r' counts as a blank so that Windows line ends do not stick to the last word.
std::vector<std::string_view> Split(std::string_view line)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole word has to be used up: "12x" fails, as does a number too large for T.
template <class T>
bool Number(std::string_view text, T& out)
{
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// from_chars reads "inf" and "nan" as valid floats, hence the extra test.
bool Finite(std::string_view text, float& out) { return Number(text, out) && std::isfinite(out); }

// Screen coordinates far outside any screen are a typo, not a position.
constexpr float MaxCoordinate = 100000.0f;
} // namespace

InputScript InputScript::Load(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // An unreadable file gives a script without events, on which QueueFrame does nothing.
        Logger::Error("input script '" + file + "': cannot be read; the run goes on without scripted input");
        InputScript empty;
        empty.m_Source = file;
        return empty;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file);
}

InputScript InputScript::Parse(std::string_view text, std::string_view source)
{
    InputScript script;
    script.m_Source = std::string(source);
    int lineNumber = 0;
    int referenceLine = 0;
    size_t pos = 0;
    // A last line without a line break is still read: find gives npos, end becomes the text's size
    // and pos goes one past it, which ends the loop. With a final break, one empty line follows
    // and is skipped.
    while (pos <= text.size()) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const auto words = Split(line);
        if (words.empty())
            continue;
        auto reject = [&](const std::string& why) {
            Logger::Error("input script '" + script.m_Source + "', line " + std::to_string(lineNumber) + ": " + why + "; the line is skipped");
        };
        if (words[0] == "reference") {
            float w = 0.0f, h = 0.0f;
            // Only an accepted line sets referenceLine, so a correct one may follow a rejected
            // one. It holds for the whole script wherever it stands, as positions are converted
            // only when queued.
            if (referenceLine != 0)
                reject("the reference screen is already named on line " + std::to_string(referenceLine));
            else if (words.size() != 3 || !Finite(words[1], w) || !Finite(words[2], h) || !(w >= 1.0f) || !(h >= 1.0f)
                     || w > MaxCoordinate || h > MaxCoordinate)
                reject("a reference screen needs: reference <width> <height>, in pixels");
            else {
                script.m_Reference = {w, h};
                referenceLine = lineNumber;
            }
            continue;
        }
        InputScriptEvent event;
        event.line = lineNumber;
        if (!Number(words[0], event.frame) || event.frame < 0) {
            reject("'" + std::string(words[0]) + "' is not a frame number");
            continue;
        }
        if (words.size() >= 2 && words[1] == "touch") {
            event.isTouch = true;
            if (words.size() != 6) {
                reject("a touch needs: <frame> touch <began|moved|ended> <finger> <x> <y>");
                continue;
            }
            if (words[2] == "began")
                event.phase = TouchPhase::Began;
            else if (words[2] == "moved")
                event.phase = TouchPhase::Moved;
            else if (words[2] == "ended")
                event.phase = TouchPhase::Ended;
            else {
                reject("'" + std::string(words[2]) + "' is not began, moved or ended");
                continue;
            }
            if (!Number(words[3], event.finger) || !Finite(words[4], event.value.x) || !Finite(words[5], event.value.y)
                || std::fabs(event.value.x) > MaxCoordinate || std::fabs(event.value.y) > MaxCoordinate) {
                reject("the finger must be a whole number and x, y finite screen coordinates");
                continue;
            }
            script.m_Events.push_back(event);
            continue;
        }
        if (words.size() < 3) {
            reject("expected <frame> <control path> <value>");
            continue;
        }
        const auto path = InputControlPath::Parse(words[1]);
        if (!path) {
            reject("'" + std::string(words[1]) + "' names no control");
            continue;
        }
        if (!InputDevice::IsWritable(path->layout, path->control)) {
            reject("'" + std::string(words[1]) + "' is read from other controls and cannot be set");
            continue;
        }
        event.path = *path;
        const ControlKind kind = path->Kind();
        const size_t wanted = kind == ControlKind::Vector2 ? 2 : 1;
        if (words.size() != 2 + wanted) {
            reject("'" + std::string(words[1]) + "' takes " + std::to_string(wanted) + (wanted == 1 ? " value" : " values"));
            continue;
        }
        if (!Finite(words[2], event.value.x) || (wanted == 2 && !Finite(words[3], event.value.y))) {
            reject("values must be finite numbers");
            continue;
        }
        // Separates screen positions from sticks, which are Vector2 as well: only positions may
        // leave [-1, 1], and only they are fitted to the screen later.
        const bool position = kind == ControlKind::Vector2
                              && ((path->layout == DeviceLayout::Mouse && path->control == MouseControl::Position)
                                  || (path->layout == DeviceLayout::Touchscreen && path->control == TouchscreenControl::Position));
        const float low = kind == ControlKind::Button ? 0.0f : -1.0f;
        const float high = 1.0f;
        // A value out of range rejects the line here, although InputDevice::Write would clamp it:
        // 1.5 for a button is reported instead of quietly becoming 1.
        const auto outside = [&](float v) { return position ? std::fabs(v) > MaxCoordinate : (v < low || v > high); };
        if (outside(event.value.x) || (wanted == 2 && outside(event.value.y))) {
            reject(position ? std::string("a position must lie within screen coordinates")
                            : "values of '" + std::string(words[1]) + "' lie in [" + (low < 0 ? "-1" : "0") + ", 1]");
            continue;
        }
        event.isPosition = position;
        script.m_Events.push_back(event);
    }
    // Lines may stand in any order in the text, but Queue stops at the first later frame and so
    // needs them sorted. The sort is stable to keep the written order within a frame, such as a
    // press before its release.
    std::stable_sort(script.m_Events.begin(), script.m_Events.end(),
                     [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.frame < b.frame; });
    // One device per layout used, with id 0 until the input system adds it. Touch events need none
    // from here, as they go through QueueTouch.
    for (const InputScriptEvent& e : script.m_Events) {
        if (e.isTouch)
            continue;
        const auto same = [&](const std::unique_ptr<InputDevice>& d) { return d->Layout() == e.path.layout; };
        if (std::none_of(script.m_Devices.begin(), script.m_Devices.end(), same))
            script.m_Devices.push_back(std::make_unique<InputDevice>(0, e.path.layout, ScriptedName(e.path.layout), std::string()));
    }
    return script;
}

// Scales both axes by height alone and keeps x relative to the screen's centre, so shapes are not
// stretched. With a 1920x1080 reference on a 1600x540 screen the scale is 0.5, and (0, 100)
// becomes 800 - 960 * 0.5 = 320 and 50. A reference without a positive size leaves the position as
// it is.
Vec2 InputScript::ToScreen(Vec2 position, Vec2 reference, int screenWidth, int screenHeight)
{
    const float w = static_cast<float>(std::max(0, screenWidth)), h = static_cast<float>(std::max(0, screenHeight));
    if (!(reference.x > 0.0f) || !(reference.y > 0.0f))
        return position;
    const float scale = h / reference.y;
    return {w * 0.5f + (position.x - reference.x * 0.5f) * scale, position.y * scale};
}

// The zero sizes are not used, since positions go out as written.
void InputScript::QueueFrame(long long frame, InputSystem& system) { Queue(frame, system, true, 0, 0); }

void InputScript::QueueFrame(long long frame, InputSystem& system, int screenWidth, int screenHeight)
{
    // A screen of the reference size takes the positions exactly as written, without a rounding step.
    const bool asWritten = static_cast<float>(screenWidth) == m_Reference.x && static_cast<float>(screenHeight) == m_Reference.y;
    Queue(frame, system, asWritten, screenWidth, screenHeight);
}

void InputScript::Queue(long long frame, InputSystem& system, bool asWritten, int screenWidth, int screenHeight)
{
    const auto place = [&](Vec2 p) { return asWritten ? p : ToScreen(p, m_Reference, screenWidth, screenHeight); };
    // Events of earlier frames still waiting are queued too, so a jump in the frame number loses
    // none. The cursor only moves forward: asking for an earlier frame again queues nothing.
    while (m_Next < m_Events.size() && m_Events[m_Next].frame <= frame) {
        const InputScriptEvent& e = m_Events[m_Next++];
        if (e.isTouch) {
            system.QueueTouch(e.phase, e.finger, place(e.value));
            continue;
        }
        // A device is added only if the layout has none yet, and before the value is queued for
        // it.
        if (!system.FirstDevice(e.path.layout)) {
            // Slots whose device was handed over are null, so d is tested first. If the layout's
            // device is gone again later, no slot matches and a new one is made by name.
            const auto made = std::find_if(m_Devices.begin(), m_Devices.end(),
                                           [&](const std::unique_ptr<InputDevice>& d) { return d && d->Layout() == e.path.layout; });
            if (made != m_Devices.end())
                system.AddDevice(std::move(*made)); // its slot stays, empty: nothing is moved in the list
            else
                system.AddDevice(e.path.layout, ScriptedName(e.path.layout));
        }
        system.QueueValue(e.path, e.isPosition ? place(e.value) : e.value);
    }
}

} // namespace engine::input
