#pragma once
// An animated background effect that plays in some weathers: a listed weather fires the animator trigger of
// the weather's name, any other fires "OnStop".
#include <vector>

#include "engine/core/Component.h"
#include "game/core/background/ITierParallaxPart.h"

namespace durnhold {

class TierParallaxFx : public engine::Component, public ITierParallaxPart {
public:
    std::vector<WeatherType> Variants;

    WeatherType Weather() const override { return m_Weather; }
    void ApplyWeather(WeatherType weather) override;

private:
    WeatherType m_Weather = WeatherType::Day;
};

} // namespace durnhold
