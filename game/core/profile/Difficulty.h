#pragma once
// How hard a profile plays: it picks the enemy waves and the boss of each run. Stored with the profile.
#include <array>
#include <string_view>

#include "engine/assets/FieldReader.h"

namespace durnhold {

enum class Difficulty : int { Normal = 0, Hard = 1, Insane = 2 };

inline bool IsDifficulty(int value) { return value >= 0 && value <= 2; }

} // namespace durnhold

template <>
struct engine::assets::EnumNames<durnhold::Difficulty> {
    static constexpr std::array<std::string_view, 3> Names{"Normal", "Hard", "Insane"};
};
