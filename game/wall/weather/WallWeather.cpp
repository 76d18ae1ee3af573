/*
 * Wraps each tier in a small view and passes the wall's tier changes on as pairs of views. Both
 * public calls run Follow first, which ties the relay to the world's present wall; listeners stay
 * on this object's own event, so they outlast a replaced wall.
 */
#include "game/wall/weather/WallWeather.h"

#include <algorithm>

#include "game/wall/tier/TierEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

class WallWeather::TierWeather final : public IWeatherTier {
public:
    explicit TierWeather(TierEntity& tier) : m_Tier(&tier) {}

    TierEntity* Tier() const { return m_Tier.Get(); }
    WeatherType UpdateTierParallax() override
    {
        TierEntity* tier = Tier();
        return tier ? tier->UpdateTierParallax() : WeatherType::Day;
    }
    WeatherType UpdateTierParallax(WeatherType current) override
    {
        TierEntity* tier = Tier();
        return tier ? tier->UpdateTierParallax(current) : WeatherType::Day;
    }
    engine::Event<>& OnTierParallaxInited() override
    {
        TierEntity* tier = Tier();
        return tier ? tier->OnTierParallaxInited : m_Gone;
    }

private:
    engine::Ref<TierEntity> m_Tier;
    engine::Event<> m_Gone; // a tier that is gone makes no background
};

WallWeather::WallWeather(WorldEntity& world) : m_World(world) {}
WallWeather::~WallWeather() = default;

// Drops the views of dead tiers, then reuses or makes one. The same living tier gets the same
// pointer, and growing the list does not move a view; a pointer must not be kept beyond its tier's
// life.
IWeatherTier* WallWeather::Adapt(TierEntity* tier)
{
    if (!tier)
        return nullptr;
    std::erase_if(m_Tiers, [](const std::unique_ptr<TierWeather>& view) { return !view->Tier(); });
    for (const auto& view : m_Tiers)
        if (view->Tier() == tier)
            return view.get();
    m_Tiers.push_back(std::make_unique<TierWeather>(*tier));
    return m_Tiers.back().get();
}

void WallWeather::Follow()
{
    WallEntity* wall = m_World.Wall();
    if (wall == m_Followed.Get())
        return;
    // Assigning the new connection also ends the one to the former wall.
    m_Followed = wall;
    m_ChangeTier = wall ? wall->OnChangeTier.AddScoped([this](TierEntity& from, TierEntity& to) { m_Changed.Raise(Adapt(&from), Adapt(&to)); })
                        : engine::ScopedConnection{};
}

IWeatherTier* WallWeather::CurrentWeatherTier()
{
    Follow();
    WallEntity* wall = m_World.Wall();
    return Adapt(wall ? wall->CurrentTier() : nullptr);
}

engine::Event<IWeatherTier*, IWeatherTier*>& WallWeather::OnChangeWeatherTier()
{
    // Without this a listener that subscribes first would hear no tier changes.
    Follow();
    return m_Changed;
}

} // namespace durnhold
