#pragma once
// Mirrors the weather of a tier background on a background of its own: at start it finds the first active
// tier background of the loaded scenes whose object's name holds the template's name, applies its weather
// and every later one. The found background dies with its tier: it is held by Ref and the subscription is
// scoped to this component. Its own background never counts as the one to mirror, and a weather applied
// while one is being applied is not applied again (two handlers mirroring each other would never stop).
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/weather/WeatherType.h"

namespace engine::templates {
class Template;
}

namespace durnhold {

class TierParallax;

class ChangeWeatherHandler final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ChangeWeatherHandler)

    const engine::templates::Template* ParallaxPrefab = nullptr; // used only for its name
    std::string SelfParallaxPath; // the background to drive, by path; empty: this object

    template <class V>
    void Describe(V& v)
    {
        v("ParallaxPrefab", ParallaxPrefab);
        v("SelfParallax", SelfParallaxPath);
    }

    void OnChangeParallax(WeatherType weather);

    TierParallax* SuchParallax() const { return m_SuchParallax.Get(); }
    TierParallax* SelfParallax() const { return m_SelfParallax.Get(); }
    // The name a copy of the template carries.
    std::string PrefabName() const;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    engine::Ref<TierParallax> m_SelfParallax;
    engine::Ref<TierParallax> m_SuchParallax;
    engine::ScopedConnection m_Connection;
    bool m_Applying = false;
};

} // namespace durnhold
