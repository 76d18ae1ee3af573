#pragma once
// The axis a landing moves along.
#include <array>
#include <string_view>

#include "engine/assets/FieldReader.h"

namespace durnhold {

enum class Axis { X = 0, Y = 1 };

} // namespace durnhold

template <>
struct engine::assets::EnumNames<durnhold::Axis> {
    static constexpr std::array<std::string_view, 2> Names{"X", "Y"};
};
