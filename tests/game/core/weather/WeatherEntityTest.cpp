// The run's weather over tiers whose backgrounds know a few weathers each: the first roll, the timed rolls
// deep in the wall only, the weather carried over to the next tier, and what the Spider is told.
#include "game/core/weather/WeatherEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/camera/ICameraTargets.h"

namespace durnhold {
namespace {

// Rolls go through its list in turn, so a test knows what comes next.
class Tier final : public IWeatherTier {
public:
    explicit Tier(std::vector<WeatherType> weathers) : Weathers(std::move(weathers)) {}
    WeatherType UpdateTierParallax() override
    {
        if (Weathers.empty())
            return WeatherType::Day;
        return Weathers[next++ % Weathers.size()];
    }
    WeatherType UpdateTierParallax(WeatherType current) override
    {
        return std::find(Weathers.begin(), Weathers.end(), current) != Weathers.end() ? current : UpdateTierParallax();
    }
    engine::Event<>& OnTierParallaxInited() override { return inited; }

    std::vector<WeatherType> Weathers;
    size_t next = 0;
    engine::Event<> inited;
};

class Wall final : public IWeatherWall {
public:
    IWeatherTier* CurrentWeatherTier() override { return current; }
    engine::Event<IWeatherTier*, IWeatherTier*>& OnChangeWeatherTier() override { return changed; }
    void Change(IWeatherTier* to)
    {
        changed.Raise(current, to); // while the tier left is still the current one
        current = to;
    }

    IWeatherTier* current = nullptr;
    engine::Event<IWeatherTier*, IWeatherTier*> changed;
};

// Keeps the two states and writes down each change of one.
class Spider final : public IWeatherSpider {
public:
    void SetRainState(bool state) override { Set(rain, state, "rain"); }
    void SetSnowState(bool state) override { Set(snow, state, "snow"); }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
    bool rain = false, snow = false;

private:
    void Set(bool& flag, bool state, const char* name)
    {
        if (flag != state)
            calls.push_back(std::string(name) + (state ? " on" : " off"));
        flag = state;
    }
};

class Hero final : public IPlayerCameraTarget {
public:
    std::optional<engine::Vec2> HeroPosition() const override { return position; }
    std::optional<engine::Vec2> position = engine::Vec2{0.0f, 0.0f};
};

using W = WeatherType;
using Calls = std::vector<std::string>;

class WeatherEntityTest : public ::testing::Test {
protected:
    WeatherEntityTest()
    {
        engine::Time::Reset();
        engine::Time::MarkLevelLoaded();
        settings.Cooldown = 10.0f;
    }
    ~WeatherEntityTest() override { engine::Time::Reset(); }

    // Game time passes a frame at a time; the weather ticks in each.
    void Play(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += 0.5f) {
            engine::Time::BeginFrame(0.5f);
            weather.Tick();
        }
    }

    WeatherSetting settings;
    Wall wall;
    Spider spider;
    Hero hero;
    WeatherEntity weather{settings, &hero, &wall, &spider};
};

TEST_F(WeatherEntityTest, TheFirstRollTakesTheCurrentTiersWeatherAndTellsTheSpiderOfRainOrSnow)
{
    struct Case {
        std::vector<W> weathers;
        bool hasTier;
        W expected;
        Calls told;
    } cases[] = {
        {{W::Rain, W::Day}, true, W::Rain, {"rain on"}},
        {{W::Snow}, true, W::Snow, {"snow on"}},
        {{W::Night}, true, W::Night, {}},
        {{}, true, W::Day, {}},    // a background without weathers shows its default look
        {{W::Rain}, false, W::Day, {}}, // a wall that failed to start has no tier
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.expected));
        Tier tier(c.weathers);
        Wall w;
        w.current = c.hasTier ? &tier : nullptr;
        Spider s;
        WeatherEntity entity(settings, &hero, &w, &s);
        entity.PostInit();
        EXPECT_EQ(entity.CurrentWeather(), c.expected);
        EXPECT_EQ(s.Take(), c.told);
        EXPECT_DOUBLE_EQ(entity.ChangeWeatherTime(), engine::Time::TimeSinceLevelLoad() + settings.Cooldown);
    }
}

TEST_F(WeatherEntityTest, ATimedChangeComesOnlyAfterTheCooldownWithTheHeroBeyondTheChangeLine)
{
    Tier tier({W::Day, W::Rain, W::Snow});
    wall.current = &tier;
    weather.PostInit();
    ASSERT_EQ(weather.CurrentWeather(), W::Day);

    struct Step {
        float heroX;
        float seconds;
        W expected;
    } steps[] = {
        {30.0f, 9.5f, W::Day},  // deep in the wall, the cooldown not yet past
        {16.0f, 60.0f, W::Day}, // with the Spider (x not beyond 16): never, however long
        {3.0f, 60.0f, W::Day},
        {16.5f, 0.5f, W::Rain}, // beyond the line after the cooldown: a roll, and a new cooldown
        {20.0f, 9.5f, W::Rain},
        {20.0f, 1.0f, W::Snow},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.heroX);
        hero.position = engine::Vec2{s.heroX, 5.0f};
        Play(s.seconds);
        EXPECT_EQ(weather.CurrentWeather(), s.expected);
    }
    EXPECT_EQ(spider.Take(), (Calls{"rain on", "rain off", "snow on"})) << "from rain to snow: rain off, then snow on";

    hero.position.reset(); // no hero: no timed change
    Play(30.0f);
    EXPECT_EQ(weather.CurrentWeather(), W::Snow);
}

TEST_F(WeatherEntityTest, TheNextTierKeepsAWeatherItKnowsAndRollsAmongItsOwnOtherwiseOnceItsBackgroundIsMade)
{
    Tier first({W::Rain});
    wall.current = &first;
    weather.PostInit();
    spider.Take();
    const double cooldownEnd = weather.ChangeWeatherTime();

    Tier knowsRain({W::Night, W::Rain});
    wall.Change(&knowsRain);
    EXPECT_EQ(weather.CurrentTier(), &knowsRain);
    EXPECT_EQ(weather.CurrentWeather(), W::Rain) << "nothing changes before the background is made";
    knowsRain.inited.Raise();
    EXPECT_EQ(weather.CurrentWeather(), W::Rain);
    EXPECT_TRUE(spider.Take().empty()) << "the same weather: no change for the Spider";
    EXPECT_TRUE(spider.rain);
    EXPECT_DOUBLE_EQ(weather.ChangeWeatherTime(), cooldownEnd) << "the cooldown is not restarted";

    Tier withoutRain({W::Snow, W::Dawn});
    wall.Change(&withoutRain);
    withoutRain.inited.Raise();
    EXPECT_EQ(weather.CurrentWeather(), W::Snow);
    EXPECT_EQ(spider.Take(), (Calls{"rain off", "snow on"}));
    knowsRain.inited.Raise(); // the tier left is heard no more
    EXPECT_EQ(weather.CurrentWeather(), W::Snow);
    withoutRain.inited.Raise(); // once per change
    EXPECT_EQ(withoutRain.next, 1u);

    bool done = false;
    weather.Deinit([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(weather.IsInited());
    Tier after({W::Day});
    wall.Change(&after);
    after.inited.Raise();
    EXPECT_EQ(weather.CurrentWeather(), W::Snow) << "after the run the wall reaches it no more";
}

} // namespace
} // namespace durnhold
