#pragma once
// One entry of the rocket's target choice: an enemy kind, and whether the farthest or the nearest of that kind
// to the Spider is taken.
#include <array>
#include <string_view>

#include "engine/assets/FieldReader.h"
#include "game/units/UnitDescription.h"

namespace durnhold {

enum class DistanceType { Far = 0, Near = 1 };

struct RocketPriority {
    UnitDescription* Enemy = nullptr;      // an enemy kind
    DistanceType Distance = DistanceType::Far;

    template <class V>
    void Describe(V& v)
    {
        v("Enemy", Enemy);
        v("Distance", Distance);
    }
};

} // namespace durnhold

namespace engine::assets {
template <>
struct EnumNames<durnhold::DistanceType> {
    static constexpr std::array<std::string_view, 2> Names{"Far", "Near"};
};
} // namespace engine::assets
