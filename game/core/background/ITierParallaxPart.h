#pragma once
// A part of a tier's background that changes its look with the weather.
#include "game/core/weather/WeatherType.h"

namespace durnhold {

class ITierParallaxPart {
public:
    virtual ~ITierParallaxPart() = default;
    virtual WeatherType Weather() const = 0;
    virtual void ApplyWeather(WeatherType weather) = 0;
};

} // namespace durnhold
