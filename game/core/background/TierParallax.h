#pragma once
// The root of a tier's background panel: the weathers the tier offers, and the parts under its panel that
// change look with the weather (the panel's children and their children, no deeper).
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/core/weather/WeatherType.h"

namespace durnhold {

class TierParallax : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TierParallax)

    engine::Event<WeatherType> OnChangeWeather;
    std::vector<WeatherType> Weathers;
    engine::Ref<engine::SceneObject> Panel;

    // The panel is named by its path from this object.
    template <class V>
    void Describe(V& v)
    {
        v("Weathers", Weathers);
        v("Panel", m_PanelPath);
    }

    WeatherType CurrentWeather() const { return m_CurrentWeather; }

    // A random weather of the list; Day (and nothing changes) when the list is empty.
    WeatherType Change();
    // Applies any weather, listed or not; Day (and nothing changes) when the list is empty.
    WeatherType Change(WeatherType weather);
    // The weather when the list holds it, else a random one of the list.
    WeatherType TryChange(WeatherType weather);

protected:
    void OnCreated() override;

private:
    std::string m_PanelPath;
    WeatherType m_CurrentWeather = WeatherType::Day;
};

} // namespace durnhold
