#pragma once
// The run's weather: rolled from the current tier's background when the run is up, rolled again after a
// cooldown of game time while the hero is deep inside the wall, carried over to each new tier (or rolled
// anew where that tier does not know it), and told to the Spider when rain or snow begins or ends. Without a
// current tier it stays Day.
#include "engine/core/ScopedConnection.h"
#include "game/core/session/SessionEntityBase.h"
#include "game/core/weather/IWeatherWall.h"
#include "game/core/weather/WeatherSetting.h"

namespace durnhold {

class IPlayerCameraTarget;

class WeatherEntity : public SessionEntityBase {
public:
    WeatherEntity(WeatherSetting& settings, IPlayerCameraTarget* player, IWeatherWall* world, IWeatherSpider* spider);

    void PostInit() override;
    void Tick() override;
    void Deinit(Callback callback) override;

    WeatherType CurrentWeather() const { return m_CurrentWeather; }
    IWeatherTier* CurrentTier() const { return m_CurrentTier; }
    double ChangeWeatherTime() const { return m_ChangeWeatherTime; }

private:
    void Roll();
    void OnChangeTier(IWeatherTier* from, IWeatherTier* to);
    void OnTierParallaxInited();
    void UpdateSpider(WeatherType oldWeather, WeatherType newWeather);

    WeatherSetting& Settings;
    IPlayerCameraTarget* Player;
    IWeatherWall* World;
    IWeatherSpider* Spider;
    IWeatherTier* m_CurrentTier = nullptr;
    WeatherType m_CurrentWeather = WeatherType::Day;
    double m_ChangeWeatherTime = 0.0;
    engine::ScopedConnection m_TierChange;
    engine::ScopedConnection m_ParallaxInited;
};

} // namespace durnhold
