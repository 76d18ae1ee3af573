// The enemies shipped in content/: every asset loads cleanly, each difficulty has its night waves, and a
// night of the shipped scripts, around the shipped Spider and its markers, makes its enemies at
// the markers, walks and lands them on the body, hurts it, and ends once they are gone.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/templates/Instantiate.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/waves/EnemyWaveSettings.h"
#include "game/units/health/HealthActions.h"
#include "game/units/points/SpawnPointsHolder.h"
#include "game/units/points/WaypointsHolder.h"
#include "game/wall/contacts/HubContactReceiver.h"
#include "tests/game/enemies/EnemyRunSupport.h"

namespace durnhold {
namespace {

using namespace enemiestest;

// The shipped assets outlive the roster and the enemies made from them.
struct ShippedContent {
    ShippedContent() : content(std::string(DURNHOLD_SOURCE_DIR) + "/content") { RegisterGameAssetTypes(content); }
    engine::assets::AssetRegistry content;
};

class ShippedEnemiesTest : public ShippedContent, public EnemyRunTest {
protected:
    ShippedEnemiesTest() { time.OnDayStarted.Add([this] { ++days; }); }

    // The shipped Spider left of the wall (enemies right of x = -0.2 count as strays), its hull standing for the
    // test's receiver; the roster learns its markers as it does once the wall exists.
    static constexpr float SpiderX = -6.0f;
    void SpiderWithMarkers()
    {
        const auto* machine = content.Load<engine::templates::Template>("Templates/Spider/Spider");
        ASSERT_NE(machine, nullptr);
        engine::SceneObject& root = engine::templates::Instantiate(*machine, scene, {SpiderX, 0}, 0.0f);
        auto* hull = root.GetComponentInChildren<HubContactReceiver>(true);
        ASSERT_NE(hull, nullptr);
        EXPECT_EQ(hull->Owner().Layer(), SpiderLayer) << "where the enemies' attacks look for the Spider";
        hull->Init([this](engine::Vec3) -> IHealthReceiver* { return &spider; });
        const auto* spawns = root.GetComponentInChildren<SpawnPointsHolder>(true);
        const auto* points = root.GetComponentInChildren<WaypointsHolder>(true);
        ASSERT_TRUE(spawns && points);
        roster.SetWallSpawnPoints(spawns->Points(), -100, 100);
        roster.AddWaypoints(points->Points());
    }

    int days = 0;
};

TEST_F(ShippedEnemiesTest, EveryEnemyAssetLoadsWithoutAnErrorLineAndEachDifficultyHasItsNights)
{
    engine::ScopedCapture log;
    for (const char* folder : {"Enemies", "Templates/Enemies", "Templates/Spider"})
        for (const std::string& path : content.ListAssets(folder)) {
            SCOPED_TRACE(path);
            EXPECT_NE(content.Load(path), nullptr);
        }
    for (const char* difficulty : {"Normal", "Hard", "Insane"}) {
        SCOPED_TRACE(difficulty);
        auto* settings = content.Load<EnemyWaveSettings>(std::string("Enemies/Waves/") + difficulty + "Waves");
        ASSERT_NE(settings, nullptr);
        EXPECT_FALSE(settings->Waves.empty());
        for (const WaveSetting* wave : settings->Waves)
            EXPECT_TRUE(wave && wave->Wave);
        ASSERT_NE(settings->StatEnemyDefeated, nullptr);
        EXPECT_EQ(settings->StatEnemyDefeated->AssetPath(), "Achievements/Stats/EnemyDefeated");
        EXPECT_GT(settings->SecondsForEvolutionTier, 0.0f);
    }
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

// Every enemy kind sounds when a shot or a blast hits it: a hit with no clip would play nothing and say so in
// the log at the first enemy of every night.
TEST_F(ShippedEnemiesTest, EveryEnemyKindHasAHitSoundThatPlays)
{
    int kinds = 0;
    for (const std::string& path : content.ListAssets("Enemies"))
        if (auto* enemy = dynamic_cast<EnemyDescription*>(content.Load(path))) {
            SCOPED_TRACE(path);
            ++kinds;
            ASSERT_NE(enemy->HitSound.Clip, nullptr);
            EXPECT_TRUE(enemy->HitSound.Clip->IsPlayable());
            EXPECT_GT(enemy->HitSound.ClipVolume, 0.0f);
        }
    EXPECT_EQ(kinds, 3) << "the crawler, the brute and the lander";
}

TEST_F(ShippedEnemiesTest, TheFirstNightsEnemiesAppearAtTheMarkersReachTheSpiderHurtItAndTheNightEnds)
{
    engine::ScopedCapture log;
    SpiderWithMarkers();
    auto* normal = content.Load<EnemyWaveSettings>("Enemies/Waves/NormalWaves");
    ASSERT_NE(normal, nullptr);
    roster.SetWaveSettings(normal);
    roster.DayEnded(0);

    // Two crawlers at the ground markers.
    FramesUntil([&] { return roster.EnemyEntities().size() == 2; }, 60);
    ASSERT_EQ(roster.EnemyEntities().size(), 2u);
    for (const auto& unit : roster.EnemyEntities()) {
        EXPECT_EQ(unit->Description().AssetPath(), "Enemies/Crawler");
        EXPECT_LT(unit->Position().x, SpiderX - 10.0f);
    }
    // They walk up to the body and bite it.
    const auto bothAtTheSide = [&] {
        for (const auto& unit : roster.EnemyEntities())
            if (unit->Description().AssetPath() == "Enemies/Crawler" && unit->Position().x < SpiderX - 3.0f)
                return false;
        return true;
    };
    FramesUntil([&] { return bothAtTheSide() && spider.health.Current() < 100.0f; }, 60 * 15);
    EXPECT_LT(spider.health.Current(), 100.0f);
    EXPECT_TRUE(bothAtTheSide());

    // The walkers die: the night goes on, for the script's wait or for the lander already there.
    for (bool killed = true; killed;) {
        killed = false;
        for (const auto& unit : roster.EnemyEntities())
            if (unit->Description().AssetPath() == "Enemies/Crawler") {
                HealthActions::Kill(nullptr, unit.get(), unit->Position());
                killed = true;
                break;
            }
    }
    RunFrames(30);
    EXPECT_TRUE(roster.WaveSpawned());
    EXPECT_EQ(days, 0);

    // The lander comes after the script's wait, falls on the top of the body and blows up there.
    UnitEntity* lander = nullptr;
    FramesUntil([&] {
        for (const auto& unit : roster.EnemyEntities())
            if (unit->Description().AssetPath() == "Enemies/Lander")
                lander = unit.get();
        return lander != nullptr;
    }, 60 * 10);
    ASSERT_NE(lander, nullptr);
    const float beforeBlast = spider.health.Current();
    const auto inRoster = [&] {
        for (const auto& unit : roster.EnemyEntities())
            if (unit.get() == lander)
                return true;
        return false;
    };
    engine::Vec2 last = lander->Position();
    FramesUntil([&] {
        if (!inRoster())
            return true;
        last = lander->Position();
        return false;
    }, 60 * 10);
    EXPECT_FALSE(inRoster());
    EXPECT_NEAR(last.x, SpiderX, 0.6f) << "over the body: straight down, then nudged aside by the contact at most";
    EXPECT_GT(last.y, 1.5f) << "on the top of the body, above its point";
    EXPECT_LT(last.y, 2.2f);
    EXPECT_FLOAT_EQ(spider.health.Current(), beforeBlast - 12.0f) << "the lander's Damage, once";

    // It was the last: the night ends and the next day starts, once.
    FramesUntil([&] { return days > 0; }, 60);
    EXPECT_EQ(days, 1);
    RunFrames(60);
    EXPECT_EQ(days, 1);
    EXPECT_FALSE(log->Contains("Can't get waypoint position"));
    EXPECT_FALSE(log->Contains("Can't spawn enemy"));
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

} // namespace
} // namespace durnhold
