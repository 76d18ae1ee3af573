/*
 * Passes a weather to the parts under the panel, then tells listeners and records it. The random
 * and the checked change both end in Change(weather), so the parts, the event and the stored value
 * are handled in one place.
 */
#include "game/core/background/TierParallax.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/background/ITierParallaxPart.h"

namespace durnhold {
namespace {
void ApplyTo(const engine::SceneObject& object, WeatherType weather)
{
    if (auto* part = object.GetComponent<ITierParallaxPart>())
        part->ApplyWeather(weather);
}
} // namespace

void TierParallax::OnCreated()
{
    // A panel already set in code wins over the path from the data.
    if (!m_PanelPath.empty() && !Panel.Get())
        Panel = Owner().FindChild(m_PanelPath);
}

WeatherType TierParallax::Change()
{
    if (Weathers.empty())
        return WeatherType::Day;
    const int pick = engine::Random::Global().Range(0, static_cast<int>(Weathers.size()));
    return Change(Weathers[static_cast<size_t>(pick)]);
}

WeatherType TierParallax::Change(WeatherType weather)
{
    if (Weathers.empty())
        return WeatherType::Day;
    if (const engine::SceneObject* panel = Panel.Get()) {
        for (const engine::SceneObject* child : panel->Children()) {
            ApplyTo(*child, weather);
            for (const engine::SceneObject* grandchild : child->Children())
                ApplyTo(*grandchild, weather);
        }
    }
    // Raised before the new value is stored: a listener that reads CurrentWeather still gets the
    // previous weather and must use the argument. This also runs when there is no panel.
    OnChangeWeather.Raise(weather);
    m_CurrentWeather = weather;
    return weather;
}

WeatherType TierParallax::TryChange(WeatherType weather)
{
    if (Weathers.empty())
        return WeatherType::Day;
    if (std::find(Weathers.begin(), Weathers.end(), weather) != Weathers.end())
        return Change(weather);
    return Change();
}

} // namespace durnhold
