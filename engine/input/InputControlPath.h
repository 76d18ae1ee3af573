#pragma once
// A parsed control path: "<Layout>/control", for example "<Keyboard>/w" or "<Gamepad>/leftStick/up". A binding
// keeps the parsed form so evaluating it each frame compares numbers, not text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputControls.h"

namespace engine::input {

struct InputControlPath {
    DeviceLayout layout = DeviceLayout::Keyboard;
    std::uint16_t control = 0;

    // Null for text that names no layout or no control of it.
    static std::optional<InputControlPath> Parse(std::string_view text);
    std::string ToString() const;
    ControlKind Kind() const { return KindOf(layout, control); }
    std::string_view DisplayName() const { return ControlDisplayName(layout, control); }
    constexpr bool operator==(const InputControlPath&) const = default;
};

} // namespace engine::input
