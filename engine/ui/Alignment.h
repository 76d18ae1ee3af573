#pragma once
// Where content sits in a rectangle: for text in its label, for children in a layout group.
#include <array>
#include <string_view>

#include "engine/assets/FieldReader.h"

namespace engine::ui {

enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// 0 at the left, 0.5 in the centre, 1 at the right.
inline float HorizontalFraction(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 at the top, 0.5 in the middle, 1 at the bottom.
inline float VerticalFraction(Alignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

} // namespace engine::ui

namespace engine::assets {
template <>
struct EnumNames<ui::Alignment> {
    static constexpr std::array<std::string_view, 9> Names{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                                           "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
};
} // namespace engine::assets
