// A camera zone hears its own collider's trigger notices from the physics step.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/camera/PlayerCameraTriggerView.h"
#include "tests/game/core/camera/CameraFixture.h"

namespace durnhold {
namespace {

TEST(CameraTriggerPhysics, AHeroWalkingThroughAZonePushesThenPopsItsDescription)
{
    engine::PhysicsWorld physics; // outlives the scene's colliders
    // Without gravity the dynamic hero stays where SetPosition puts it, so only the moves below
    // change the contact.
    physics.SetGravity({0.0f, 0.0f});
    cameratest::CameraScene s;
    engine::SceneObject& zoneObject = s.scene.CreateObject("Zone");
    zoneObject.AddComponent<engine::BoxCollider>(engine::Vec2{2.0f, 2.0f}).SetIsTrigger(true);
    PlayerCameraDescription follow;
    auto& zone = zoneObject.AddComponent<PlayerCameraTriggerView>();
    zone.CameraDescription = &follow;
    // Bit 9 matches the hero's layer 9; with any other bit the zone would ignore the contact and
    // the middle checks would fail.
    zone.LayerMask = 1u << 9;
    zone.Inject(*s.entity);

    engine::SceneObject& hero = s.scene.CreateObject("Hero");
    hero.SetLayer(9);
    hero.SetPosition({10.0f, 0.0f});
    hero.AddComponent<engine::Rigidbody>(engine::BodyType::Dynamic);
    hero.AddComponent<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f});
    // The hero stands at x = 10, well clear of the 2 by 2 zone at the origin, so a step with both
    // colliders present must push nothing.
    physics.Step(engine::Time::FixedDeltaTime);
    EXPECT_EQ(s.entity->CurrentDescription(), nullptr);
    hero.SetPosition({0.0f, 0.0f});
    physics.Step(engine::Time::FixedDeltaTime);
    physics.Step(engine::Time::FixedDeltaTime);
    EXPECT_EQ(s.entity->CurrentDescription(), &follow);
    EXPECT_TRUE(zone.IsContains());
    // Moving out ends the overlap. The exit has to reach the zone through physics as the enter
    // did, since the test calls no handler itself.
    hero.SetPosition({10.0f, 0.0f});
    physics.Step(engine::Time::FixedDeltaTime);
    physics.Step(engine::Time::FixedDeltaTime);
    EXPECT_EQ(s.entity->CurrentDescription(), nullptr);
    EXPECT_FALSE(zone.IsContains());
}

} // namespace
} // namespace durnhold
