/*
 * Calls the trigger handlers of camera zones directly, without physics, and checks which
 * descriptions they add to and take from the CameraEntity's list. The fixture wires one point zone
 * to the hero's layer, the entity and a day clock, then updates the scene once so the zone is
 * listening before a test moves the clock. Tests then combine enters, exits, nightfalls and day
 * ticks, and read the result from the entity and from IsContains.
 */
#include <gtest/gtest.h>

#include "game/core/camera/PlayerCameraTriggerView.h"
#include "game/core/camera/PointCameraTriggerView.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "tests/game/core/camera/CameraFixture.h"

namespace durnhold {
namespace {

constexpr int HeroLayer = 9;

class CameraTriggerViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.TimeDayInSeconds = 10.0f;
        clock.PostInit();
        hero.SetLayer(HeroLayer);
        stranger.SetLayer(3);
        point.CameraDescription = &description;
        point.Point = &hub;
        point.LayerMask = 1u << HeroLayer;
        point.Inject(*s.entity, &clock);
        s.scene.Update(); // starts the zone: it listens to the clock
    }
    // Ticks the clock alone, neither the scene nor the camera entity, so a change in the pushed
    // list after this call comes from the zone's reaction to the clock.
    void DayFrame(float dt)
    {
        engine::Time::BeginFrame(dt);
        clock.FrameTick();
    }
    size_t Pushed() const { return s.entity->CurrentDescriptions().size(); }

    // The clock outlives the scene, as the project's clock outlives every game scene.
    TimeSettings settings;
    // Members are built in order of declaration and destroyed in reverse: the clock needs settings
    // before it, and the scene with its zone must come after it.
    TimeEntity clock{settings};
    cameratest::CameraScene s;
    engine::SceneObject& hero = s.scene.CreateObject("Hero");
    engine::SceneObject& stranger = s.scene.CreateObject("Bat");
    engine::SceneObject& hub = s.scene.CreateObject("Hub");
    PointCameraDescription description;
    PointCameraTriggerView& point = s.scene.CreateObject("Zone").AddComponent<PointCameraTriggerView>();
};

// For a night-only zone, holding the hero and being pushed are separate states. The list size goes
// 0 on entering by day, 1 at nightfall, 0 on the day tick, 1 at the next nightfall and 0 on exit,
// while IsContains stays true until the exit.
TEST_F(CameraTriggerViewTest, ANightOnlyPointPushesAtNightfallAndPopsOnTheFirstDayTick)
{
    point.IsNightOnly = true;
    point.HandleTriggerEnter(hero); // by day: only remembered
    EXPECT_TRUE(point.IsContains());
    EXPECT_EQ(Pushed(), 0u);

    clock.NextNight();
    EXPECT_EQ(s.entity->CurrentDescription(), &description);
    // The push also hands the zone's Point to the description as its hub.
    EXPECT_EQ(description.CurrentHub.Get(), &hub);
    DayFrame(0.5f); // night: ticks do not pop
    EXPECT_EQ(Pushed(), 1u);

    clock.NextDay();
    DayFrame(0.5f);
    EXPECT_EQ(Pushed(), 0u);
    EXPECT_TRUE(point.IsContains()) << "the hero is still inside, so the next nightfall pushes again";
    clock.NextNight();
    EXPECT_EQ(Pushed(), 1u);

    point.HandleTriggerExit(hero);
    EXPECT_EQ(Pushed(), 0u);
    EXPECT_FALSE(point.IsContains());
}

TEST_F(CameraTriggerViewTest, AHeroWhoLeftAtNightIsNotPushedByTheNextNightfall)
{
    point.IsNightOnly = true;
    clock.NextNight();
    point.HandleTriggerEnter(hero); // at night: pushed at once
    EXPECT_EQ(Pushed(), 1u);
    point.HandleTriggerExit(hero);
    clock.NextDay();
    DayFrame(0.5f); // the day's pop must not count the hero back in
    EXPECT_FALSE(point.IsContains());
    clock.NextNight();
    EXPECT_EQ(Pushed(), 0u);
}

TEST_F(CameraTriggerViewTest, LayersCountAndDisablingPopsWhileUnknownExitsChangeNothing)
{
    // The stranger is on layer 3 and the mask holds only bit 9, so this enter is filtered out.
    point.HandleTriggerEnter(stranger);
    EXPECT_EQ(Pushed(), 0u);
    point.HandleTriggerExit(hero); // never entered: pops what is not listed
    EXPECT_EQ(Pushed(), 0u);
    point.HandleTriggerEnter(hero); // day and night alike
    EXPECT_EQ(Pushed(), 1u);
    point.SetEnabled(false);
    EXPECT_EQ(Pushed(), 0u);
    EXPECT_FALSE(point.IsContains());
}

TEST_F(CameraTriggerViewTest, APlayerZoneFramesTheFirstPlayerItWasGivenAndUnregistersWhenDestroyed)
{
    cameratest::FakeHero first, second;
    first.position = engine::Vec2{2.0f, 3.0f};
    PlayerCameraDescription follow;
    auto& zone = s.scene.CreateObject("PlayerZone").AddComponent<PlayerCameraTriggerView>();
    zone.CameraDescription = &follow;
    zone.LayerMask = 1u << HeroLayer;
    // The first hero given is kept: the second Inject must not replace it, which the check on
    // follow.View shows.
    zone.Inject(&first);
    zone.Inject(&second);
    zone.Inject(*s.entity);
    zone.HandleTriggerEnter(hero);
    EXPECT_EQ(follow.View, &first);
    EXPECT_EQ(s.entity->CurrentDescription(), &follow);
    // Two views: the fixture's point zone and this one, each registered when it was given the
    // entity.
    EXPECT_EQ(s.entity->Views().size(), 2u);
    s.scene.Destroy(zone.Owner());
    // The destruction is completed here, so the counts are read after it; the fixture's own zone
    // is the one view left.
    s.scene.EndOfFrame();
    EXPECT_EQ(s.entity->Views().size(), 1u);
    EXPECT_EQ(s.entity->CurrentDescriptions().size(), 0u); // disabled on the way out: popped
}

} // namespace
} // namespace durnhold
