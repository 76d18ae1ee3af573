#pragma once
// A background picture with a variant per weather: the first variant of the weather sets its sprite and
// colour; a weather without a variant leaves the picture as it is.
#include <vector>

#include "engine/core/Component.h"
#include "game/core/background/ITierParallaxPart.h"
#include "game/core/background/WeatherPartVariant.h"

namespace durnhold {

class TierParallaxPart : public engine::Component, public ITierParallaxPart {
public:
    std::vector<WeatherPartVariant> Variants;

    WeatherType Weather() const override { return m_Weather; }
    void ApplyWeather(WeatherType weather) override;

private:
    WeatherType m_Weather = WeatherType::Day;
};

} // namespace durnhold
