#pragma once
// What the weather needs of the wall and its tiers: the tier the hero is in, the notice of a tier change
// (raised while the tier left is still the current one), and each tier's background, which picks a weather
// among those it knows. The wall runtime implements these; the Spider implements IWeatherSpider.
#include "engine/core/Event.h"
#include "game/core/weather/WeatherType.h"

namespace durnhold {

class IWeatherTier {
public:
    virtual ~IWeatherTier() = default;
    // A random weather of the tier's background; Day for a background that knows none.
    virtual WeatherType UpdateTierParallax() = 0;
    // The given weather if the background knows it, else a random one of its list.
    virtual WeatherType UpdateTierParallax(WeatherType current) = 0;
    // Raised once the tier's background has been made.
    virtual engine::Event<>& OnTierParallaxInited() = 0;
};

class IWeatherWall {
public:
    virtual ~IWeatherWall() = default;
    // None while the wall has no tier (it failed to start).
    virtual IWeatherTier* CurrentWeatherTier() = 0;
    // (from, to).
    virtual engine::Event<IWeatherTier*, IWeatherTier*>& OnChangeWeatherTier() = 0;
};

class IWeatherSpider {
public:
    virtual ~IWeatherSpider() = default;
    virtual void SetRainState(bool state) = 0;
    virtual void SetSnowState(bool state) = 0;
};

} // namespace durnhold
