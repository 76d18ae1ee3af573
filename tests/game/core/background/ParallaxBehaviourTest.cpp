/*
 * Moves a camera, runs scene updates and compares where the background objects end up. A test
 * places objects under the root, fills the groups, and lets the first update or a direct Init set
 * the behaviour up; the groups have to be filled before that, because the tile copies are made
 * during it. MoveCamera then drives each step. The last test covers a separate behaviour that
 * moves a single object by a share of the camera's vertical movement.
 */
#include "game/core/background/ParallaxBehaviour.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/core/background/DeltaSpeedParallaxMovingBehaviour.h"
#include "game/core/background/TierParallaxPart.h"

namespace durnhold {
namespace {

class ParallaxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Screen::SetOverride(1920, 1080);
        camera.IsMain = true;
        tile.PixelSize = {32, 64}; // 1 x 2 world units
        // 32 / 32 gives a width of 1 and 64 / 32 a height of 2, the spacing that the band test
        // counts in.
        tile.PixelsPerUnit = 32.0f;
    }
    // The screen override is static and would otherwise reach later tests.
    void TearDown() override { engine::Screen::ClearOverride(); }
    // Takes an absolute place, not a step: going from x = 4 to x = 8 is a movement of 4. One
    // update follows, in which the behaviours react to it.
    void MoveCamera(engine::Vec2 to)
    {
        camera.Owner().SetPosition(to);
        scene.Update();
    }
    engine::SceneObject& Object(const char* name, engine::Vec2 at, bool withSprite = false)
    {
        engine::SceneObject& o = scene.CreateObject(name, &root);
        o.SetPosition(at);
        if (withSprite)
            o.AddComponent<engine::SpriteRenderer>(&tile);
        return o;
    }

    // Has to be declared before camera and root, which are created from it while the fixture is
    // being built.
    engine::Scene scene{"Game", 3};
    engine::Camera& camera = scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    engine::SceneObject& root = scene.CreateObject("Background");
    engine::Sprite tile;
};

TEST_F(ParallaxTest, GroupsMoveByTheirShareOfTheCameraMovement)
{
    auto& parallax = root.AddComponent<ParallaxBehaviour>();
    engine::SceneObject& still = Object("Far", {0, 0});
    engine::SceneObject& with = Object("Near", {0, 0});
    engine::SceneObject& half = Object("Mid", {0, 0});
    parallax.Groups.resize(3);
    const float speeds[] = {0.0f, 1.0f, 0.5f};
    engine::SceneObject* objects[] = {&still, &with, &half};
    for (size_t i = 0; i < 3; ++i) {
        parallax.Groups[i].ParallaxSpeed = speeds[i];
        parallax.Groups[i].Objects = {objects[i]};
    }
    // Set once the groups are complete, since the next update initialises from them.
    parallax.IsAutoInit = true;
    scene.Update();
    ASSERT_TRUE(parallax.IsInit());
    MoveCamera({4.0f, 6.0f}); // IsMovingY is off
    EXPECT_EQ(still.Position(), (engine::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(with.Position(), (engine::Vec2{4.0f, 0.0f}));
    // Half of the 4 units travelled in x; the 6 units in y are dropped for every group.
    EXPECT_EQ(half.Position(), (engine::Vec2{2.0f, 0.0f}));

    parallax.SetLock(true);
    MoveCamera({8.0f, 6.0f});
    // Still at 4 although the camera went on to 8, because a locked behaviour ignores the
    // movement.
    EXPECT_EQ(with.Position().x, 4.0f);
    parallax.SetLock(false);

    // A reset puts the groups back and lines them up as if the camera had come from this object's place.
    parallax.ResetPosition();
    // The reset counts the whole way from the root at 0 to the camera at 8, so the 4 units missed
    // under the lock are made up: 8 * 1 = 8, and 8 * 0.5 = 4 for the other group.
    EXPECT_EQ(with.Position(), (engine::Vec2{8.0f, 0.0f}));
    EXPECT_EQ(half.Position(), (engine::Vec2{4.0f, 0.0f}));
}

TEST_F(ParallaxTest, ABandOfThreeTilesWrapsAroundTheCameraAfterOneAndAHalfTiles)
{
    auto& parallax = root.AddComponent<ParallaxBehaviour>();
    engine::SceneObject& band = Object("Rock", {0.0f, 0.0f}, true);
    engine::SceneObject& bare = Object("Bare", {5.0f, 0.0f});
    parallax.Groups.resize(1);
    // With speed 0 the tiles ignore the camera's movement, so every change of position below comes
    // from wrapping.
    parallax.Groups[0].ParallaxSpeed = 0.0f;
    parallax.Groups[0].RepeatStepEdge = true;
    parallax.Groups[0].Objects = {&band, &bare};
    parallax.IsAutoInit = true;
    scene.Update();
    const ParallaxGroup& g = parallax.Groups[0];
    ASSERT_EQ(g.Renderers.size(), 3u) << "the object without a sprite renderer gets no copies";
    // The two listed objects plus the two copies made for the one that has a sprite renderer.
    EXPECT_EQ(g.Objects.size(), 4u);
    EXPECT_FLOAT_EQ(g.Size.y, 2.0f);
    // The copy is named after its original with "left" added, although it lies below it, at y =
    // -2.
    EXPECT_EQ(g.Renderers[1]->Owner().Name(), "Rockleft");
    EXPECT_EQ(g.Renderers[1]->Owner().Position().y, -2.0f);
    EXPECT_EQ(g.Renderers[2]->Owner().Position().y, 2.0f);
    // Scaled to 2.02 units at a spacing of 2, so neighbouring tiles overlap slightly and show no
    // seam.
    EXPECT_FLOAT_EQ(g.Renderers[2]->Owner().LocalScale().y, 1.01f);

    // Tiles at -2, 0, 2: the one at -2 moves up once the camera is more than 1.5 tiles (3 units) above it.
    MoveCamera({0.0f, 0.9f});
    // The limit for this tile is -2 + 3 = 1, and 0.9 is still under it.
    EXPECT_EQ(g.Renderers[1]->Owner().Position().y, -2.0f);
    MoveCamera({0.0f, 1.1f});
    // 1.1 is past the limit. The tile jumps by the height of the whole band, 3 * 2 = 6, from -2 to
    // 4, and lands above the tile at 2.
    EXPECT_EQ(g.Renderers[1]->Owner().Position().y, 4.0f);
    MoveCamera({0.0f, -3.1f}); // and down again below the tile at 0: 0 - 3 > -3.1
    EXPECT_EQ(g.Renderers[0]->Owner().Position().y, -6.0f);
}

TEST_F(ParallaxTest, ATargetChangeIsRefusedWhenIgnoredAndTheWeatherComesFromTheFirstPart)
{
    auto& parallax = root.AddComponent<ParallaxBehaviour>();
    engine::SceneObject& plain = Object("Plain", {0, 0});
    engine::SceneObject& painted = Object("Painted", {0, 0}, true);
    auto& part = painted.AddComponent<TierParallaxPart>();
    part.Variants = {{WeatherType::Snow, nullptr, {1, 1, 1, 1}}};
    part.ApplyWeather(WeatherType::Snow);
    parallax.Groups.resize(1);
    // With no objects in the groups there is no part to ask, and Day is the fallback.
    EXPECT_EQ(parallax.GetCurrentWeather(), WeatherType::Day);
    parallax.Groups[0].Objects = {&plain, &painted};
    // The plain object comes first but has no part, so it is passed over and the painted one
    // answers.
    EXPECT_EQ(parallax.GetCurrentWeather(), WeatherType::Snow);

    parallax.IsIgnoreChangeTrigger = true;
    parallax.Init();
    parallax.SetTarget(&plain);
    // The call was ignored, so the target is still the main camera's object that Init chose.
    EXPECT_EQ(parallax.CurrentTarget(), &camera.Owner());
    parallax.IsIgnoreChangeTrigger = false;
    parallax.SetTarget(&plain);
    EXPECT_EQ(parallax.CurrentTarget(), &plain);
    parallax.ResetTarget();
    EXPECT_EQ(parallax.CurrentTarget(), &camera.Owner());
}

TEST_F(ParallaxTest, AnObjectFollowsTheCamerasVerticalMovementAtItsRatio)
{
    engine::SceneObject& moon = Object("Moon", {1.0f, 1.0f});
    auto& follow = moon.AddComponent<DeltaSpeedParallaxMovingBehaviour>();
    follow.SpeedMultipler = 0.25f;
    // Runs once with the camera at its starting place, so the next move counts as 4 units upward.
    scene.Update();
    MoveCamera({3.0f, 4.0f});
    // 1 + 4 * 0.25 = 2 in y; x stays at 1 although the camera moved 3 sideways.
    EXPECT_EQ(moon.Position(), (engine::Vec2{1.0f, 2.0f}));
}

} // namespace
} // namespace durnhold
