/*
 * Converts between control path text and the layout and control numbers, leaving all name lookups
 * to the control tables.
 */
#include "engine/input/InputControlPath.h"

namespace engine::input {

// For "<Keyboard>/w" close is 9, so the layout is the 8 characters from 1 and the control starts
// at 11. Later slashes stay in the control name, as in "leftStick/up".
std::optional<InputControlPath> InputControlPath::Parse(std::string_view text)
{
    if (text.size() < 4 || text.front() != '<')
        return std::nullopt;
    const size_t close = text.find('>');
    if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != '/')
        return std::nullopt;
    const auto layout = FindLayout(text.substr(1, close - 1));
    if (!layout)
        return std::nullopt;
    // For "<Mouse>/" the start equals the text size, which substr allows; the empty name then
    // matches no control.
    const auto control = FindControl(*layout, text.substr(close + 2));
    if (!control)
        return std::nullopt;
    return InputControlPath{*layout, *control};
}

// Gives the tables' spelling, so a path parsed from "<keyboard>/W" comes back as "<Keyboard>/w".
std::string InputControlPath::ToString() const
{
    std::string out = "<";
    out += LayoutName(layout);
    out += ">/";
    out += ControlName(layout, control);
    return out;
}

} // namespace engine::input
