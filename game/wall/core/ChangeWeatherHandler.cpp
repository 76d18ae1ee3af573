/*
 * Finds both backgrounds once at start, then lets the found one's weather signal drive the other
 * through OnChangeParallax. The search is not repeated, so a background that appears later is not
 * picked up. If either one is missing an error is logged and no weather is passed on.
 */
#include "game/wall/core/ChangeWeatherHandler.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Template.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/background/TierParallax.h"
#include "game/core/log/Log.h"

namespace durnhold {

std::string ChangeWeatherHandler::PrefabName() const
{
    // The root's own name wins; the asset's name stands in when the root has none.
    if (!ParallaxPrefab)
        return {};
    return ParallaxPrefab->Root().Name.empty() ? std::string(ParallaxPrefab->AssetName()) : ParallaxPrefab->Root().Name;
}

void ChangeWeatherHandler::OnStarted()
{
    engine::SceneObject* self = SelfParallaxPath.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), SelfParallaxPath);
    m_SelfParallax = self ? self->GetComponent<TierParallax>() : nullptr;
    if (!m_SelfParallax)
        Log::e("ChangeWeatherHandler on \"" + Owner().Name() + "\": field 'SelfParallax': no tier background at \"" + SelfParallaxPath + "\"");

    const std::string name = PrefabName();
    TierParallax* found = nullptr;
    // An empty name is contained in every string and would match the first background met, so it
    // skips the search.
    if (engine::Application* app = engine::Application::Current(); app && !name.empty()) {
        std::vector<TierParallax*> all;
        app->Scenes().FindAllActive(all);
        for (TierParallax* parallax : all)
            if (parallax != m_SelfParallax.Get() && parallax->Owner().Name().find(name) != std::string::npos) {
                found = parallax;
                break;
            }
    }
    if (!found) {
        Log::e("Not finding parallax with name " + name);
        return;
    }
    m_SuchParallax = found;
    m_Connection = found->OnChangeWeather.AddScoped([this](WeatherType weather) { OnChangeParallax(weather); });
    // The signal brings only later changes, so the weather already showing is applied by hand
    // once.
    OnChangeParallax(found->CurrentWeather());
}

void ChangeWeatherHandler::OnChangeParallax(WeatherType weather)
{
    TierParallax* self = m_SelfParallax.Get();
    if (!self || m_Applying)
        return;
    // Change may lead back here through another handler; the flag turns that inner call into a
    // no-op.
    m_Applying = true;
    self->Change(weather);
    m_Applying = false;
}

void ChangeWeatherHandler::OnDestroyed()
{
    // The slot captures this component, so it must not outlive it.
    m_Connection.Disconnect();
    m_SuchParallax.Reset();
}

} // namespace durnhold
