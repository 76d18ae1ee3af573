#pragma once
// The looks a tier's background can take.
#include <array>
#include <string_view>

#include "engine/assets/FieldReader.h"

namespace durnhold {

enum class WeatherType { Day = 0, Night = 1, Rain = 2, Snow = 3, Dawn = 4 };

// The weather's name as animator triggers spell it.
constexpr std::string_view WeatherName(WeatherType weather)
{
    switch (weather) {
    case WeatherType::Day: return "Day";
    case WeatherType::Night: return "Night";
    case WeatherType::Rain: return "Rain";
    case WeatherType::Snow: return "Snow";
    case WeatherType::Dawn: return "Dawn";
    }
    return "Day";
}

} // namespace durnhold

template <>
struct engine::assets::EnumNames<durnhold::WeatherType> {
    static constexpr std::array<std::string_view, 5> Names{"Day", "Night", "Rain", "Snow", "Dawn"};
};
