#pragma once
// The kinds of value a behaviour step hands to its description with each call, and the names the generic
// executor kinds take in designer data from them ("WhileConditionExecutor<Float>").
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"

namespace durnhold {

class EnemyDescription;

// A point and a speed, for the moves that set their own pace.
using PointAndSpeed = std::pair<engine::Vec2, float>;

template <class T>
struct AbilityValue;
template <>
struct AbilityValue<float> { // a duration in seconds
    static constexpr std::string_view Name = "Float";
};
template <>
struct AbilityValue<engine::Vec2> { // a point
    static constexpr std::string_view Name = "Vector2";
};
template <>
struct AbilityValue<PointAndSpeed> {
    static constexpr std::string_view Name = "Vector2AndSpeed";
};
template <>
struct AbilityValue<engine::LayerMask> {
    static constexpr std::string_view Name = "LayerMask";
};
template <>
struct AbilityValue<engine::Vec3> { // an aim point
    static constexpr std::string_view Name = "Vector3";
};
template <>
struct AbilityValue<EnemyDescription*> { // an enemy kind
    static constexpr std::string_view Name = "EnemyDescription";
};

// Joins texts at compile time into one static name.
template <const std::string_view&... Parts>
struct JoinedName {
private:
    static constexpr auto Storage = [] {
        std::array<char, (Parts.size() + ... + 0) + 1> text{};
        std::size_t at = 0;
        for (std::string_view part : {Parts...})
            for (char c : part)
                text[at++] = c;
        return text;
    }();

public:
    static constexpr std::string_view Value{Storage.data(), Storage.size() - 1};
};

inline constexpr std::string_view GenericOpen = "<";
inline constexpr std::string_view GenericClose = ">";

// "<Kind><Value>" for a generic kind over T.
template <const std::string_view& Kind, class T>
inline constexpr std::string_view GenericTypeName = JoinedName<Kind, GenericOpen, AbilityValue<T>::Name, GenericClose>::Value;

} // namespace durnhold
