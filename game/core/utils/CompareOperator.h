#pragma once
// The relation a designer-set numeric condition tests; stored in assets as its number (names also read).
#include <array>
#include <string_view>

#include "engine/assets/FieldReader.h"

namespace durnhold {

enum class CompareOperator { Equal = 0, Greater = 1, Less = 2, GreaterOrEqual = 3, LessOrEqual = 4 };

constexpr bool IsValidCompareOperator(CompareOperator op)
{
    return static_cast<int>(op) >= 0 && static_cast<int>(op) <= 4;
}

} // namespace durnhold

template <>
struct engine::assets::EnumNames<durnhold::CompareOperator> {
    static constexpr std::array<std::string_view, 5> Names{"Equal", "Greater", "Less", "GreaterOrEqual", "LessOrEqual"};
};
