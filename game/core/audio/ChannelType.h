#pragma once
// Which kind of player a sound needs. Each kind has its own mixer group, volume parameter, stored volume and
// pause state.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/assets/FieldReader.h"

namespace durnhold {

enum class ChannelType : std::int32_t { Sounds = 0, Music = 1 };

inline constexpr std::array<ChannelType, 2> AllChannelTypes{ChannelType::Sounds, ChannelType::Music};

inline std::string_view ChannelTypeName(ChannelType type) { return type == ChannelType::Music ? "Music" : "Sounds"; }

} // namespace durnhold

template <>
struct engine::assets::EnumNames<durnhold::ChannelType> {
    static constexpr std::array<std::string_view, 2> Names{"Sounds", "Music"};
};
