#pragma once
// How a condition executor joins its targets: every target must hold, or one is enough.
#include <array>
#include <string_view>

#include "engine/assets/FieldReader.h"

namespace durnhold {

enum class ConditionMask { All = 0, Any = 1 };

} // namespace durnhold

template <>
struct engine::assets::EnumNames<durnhold::ConditionMask> {
    static constexpr std::array<std::string_view, 2> Names{"All", "Any"};
};
