/*
 * Holds one current weather and passes the old and new value of each change to UpdateSpider.
 * PostInit takes the current tier, rolls, then subscribes to tier changes; Tick rolls again once
 * the time is up. A tier change only swaps the tier and waits for its background, whose notice
 * then settles the weather.
 */
#include "game/core/weather/WeatherEntity.h"

#include "engine/core/Time.h"
#include "game/core/camera/ICameraTargets.h"

namespace durnhold {

WeatherEntity::WeatherEntity(WeatherSetting& settings, IPlayerCameraTarget* player, IWeatherWall* world, IWeatherSpider* spider)
    : Settings(settings), Player(player), World(world), Spider(spider)
{
}

void WeatherEntity::PostInit()
{
    m_CurrentTier = World ? World->CurrentWeatherTier() : nullptr;
    Roll();
    if (World)
        m_TierChange = World->OnChangeWeatherTier().AddScoped([this](IWeatherTier* from, IWeatherTier* to) { OnChangeTier(from, to); });
}

void WeatherEntity::Roll()
{
    const WeatherType old = m_CurrentWeather;
    m_CurrentWeather = m_CurrentTier ? m_CurrentTier->UpdateTierParallax() : WeatherType::Day;
    m_ChangeWeatherTime = engine::Time::TimeSinceLevelLoad() + Settings.Cooldown;
    UpdateSpider(old, m_CurrentWeather);
}

void WeatherEntity::Tick()
{
    // While the hero is not far enough right, the passed deadline stays passed, so the roll comes
    // on the first tick after he crosses the line.
    if (engine::Time::TimeSinceLevelLoad() <= m_ChangeWeatherTime || !Player)
        return;
    const std::optional<engine::Vec2> hero = Player->HeroPosition();
    if (hero && hero->x > Settings.WeatherChangePosX)
        Roll();
}

void WeatherEntity::OnChangeTier(IWeatherTier*, IWeatherTier* to)
{
    // Dropped first, so a late notice from the tier left behind cannot change the weather of the
    // new one.
    m_ParallaxInited.Disconnect();
    m_CurrentTier = to;
    if (to)
        m_ParallaxInited = to->OnTierParallaxInited().AddScoped([this] { OnTierParallaxInited(); });
}

void WeatherEntity::OnTierParallaxInited()
{
    // One notice per tier change is enough; a repeated one would settle the weather again.
    m_ParallaxInited.Disconnect();
    if (!m_CurrentTier)
        return;
    const WeatherType old = m_CurrentWeather;
    // The deadline is not moved here, so a tier change neither delays nor hastens the next timed
    // roll.
    m_CurrentWeather = m_CurrentTier->UpdateTierParallax(old);
    UpdateSpider(old, m_CurrentWeather);
}

void WeatherEntity::UpdateSpider(WeatherType oldWeather, WeatherType newWeather)
{
    if (!Spider)
        return;
    // The old effect is switched off before the new one goes on. Rain to Rain skips the switch-off
    // and sends true again.
    if (oldWeather == WeatherType::Rain && newWeather != WeatherType::Rain)
        Spider->SetRainState(false);
    else if (oldWeather == WeatherType::Snow && newWeather != WeatherType::Snow)
        Spider->SetSnowState(false);
    if (newWeather == WeatherType::Rain)
        Spider->SetRainState(true);
    else if (newWeather == WeatherType::Snow)
        Spider->SetSnowState(true);
}

void WeatherEntity::Deinit(Callback callback)
{
    m_TierChange.Disconnect();
    m_ParallaxInited.Disconnect();
    SessionEntityBase::Deinit(std::move(callback));
}

} // namespace durnhold
