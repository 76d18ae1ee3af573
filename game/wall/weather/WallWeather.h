#pragma once
// The wall as the run's weather sees it: the current tier and the tier changes of the world service's wall,
// each tier seen through its background's weathers. The wall is looked up at each call, so a run whose wall
// failed to start answers no tier and its weather stays Day.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/weather/IWeatherWall.h"

namespace durnhold {

class TierEntity;
class WallEntity;
class WorldEntity;

class WallWeather final : public IWeatherWall {
public:
    explicit WallWeather(WorldEntity& world);
    ~WallWeather() override;

    IWeatherTier* CurrentWeatherTier() override;
    engine::Event<IWeatherTier*, IWeatherTier*>& OnChangeWeatherTier() override;

private:
    class TierWeather;

    // The view of a tier, made at its first use and kept while the tier lives.
    IWeatherTier* Adapt(TierEntity* tier);
    void Follow();

    WorldEntity& m_World;
    std::vector<std::unique_ptr<TierWeather>> m_Tiers;
    engine::Event<IWeatherTier*, IWeatherTier*> m_Changed;
    engine::Ref<WallEntity> m_Followed;
    engine::ScopedConnection m_ChangeTier;
};

} // namespace durnhold
