// Bodies: types and switching, gravity scale, freezing, impulses, child colliders, and the fixed step.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::BodyType;
using engine::Rigidbody;

TEST(Body, GravityScaleFreezeAndImpulses)
{
    physicstest::World w;
    w.physics.SetGravity({0.0f, -10.0f});
    auto& falling = w.Box("falling", {0.0f, 0.0f}, BodyType::Dynamic);
    auto& floating = w.Box("floating", {5.0f, 0.0f}, BodyType::Dynamic);
    floating.GetComponent<Rigidbody>()->SetGravityScale(0.0f);
    auto& frozen = w.Box("frozen", {10.0f, 0.0f}, BodyType::Dynamic);
    auto* ice = frozen.GetComponent<Rigidbody>();
    ice->SetFrozen(true);
    // The impulse is given while the body is frozen, and the position check below shows that it
    // moved nothing.
    ice->ApplyImpulse({50.0f, 0.0f});
    w.Steps(50); // one second

    // One second of fall is 0.5 * 10 * 1 = 5 units. Stepping adds a little: with velocity updated
    // before position, 50 steps of 0.02 s give about 5.1, hence the wide tolerance.
    EXPECT_NEAR(falling.Position().y, -5.0f, 0.3f);
    EXPECT_FLOAT_EQ(floating.Position().y, 0.0f);
    EXPECT_EQ(frozen.Position(), (engine::Vec2{10.0f, 0.0f}));
    EXPECT_EQ(ice->Type(), BodyType::Dynamic) << "freezing keeps the type it reports";

    ice->SetFrozen(false);
    floating.GetComponent<Rigidbody>()->ApplyImpulse({2.0f, 0.0f}); // a 1 kg box: 2 m/s
    w.Steps(50);
    EXPECT_LT(frozen.Position().y, -4.0f);
    // It starts at x = 5 and drifts for one second at 2 m/s, so it ends at 7.
    EXPECT_NEAR(floating.Position().x, 7.0f, 0.05f);
}

TEST(Body, SwitchingKinematicAndDynamic)
{
    physicstest::World w;
    w.physics.SetGravity({0.0f, -10.0f});
    auto& item = w.Box("item", {0.0f, 0.0f}, BodyType::Kinematic);
    auto* body = item.GetComponent<Rigidbody>();
    w.Steps(10);
    // Gravity does not act on a kinematic body.
    EXPECT_FLOAT_EQ(item.Position().y, 0.0f);
    // Kinematic: moved by code, followed by the body.
    item.SetPosition({1.0f, 2.0f});
    w.Steps(1);
    EXPECT_FLOAT_EQ(item.Position().y, 2.0f);
    body->SetVelocity({1.0f, 0.0f});
    w.Steps(50);
    // From x = 1, one second at 1 m/s leads to 2; a kinematic body moves by its velocity alone.
    EXPECT_NEAR(item.Position().x, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(item.Position().y, 2.0f);

    body->SetBodyType(BodyType::Dynamic);
    w.Steps(50);
    // The fall starts from y = 2, so a drop of about 5 ends near -3.
    EXPECT_LT(item.Position().y, -2.0f);
    EXPECT_GT(body->Mass(), 0.0f);
}

TEST(Body, CollidersJoinTheBodyWhateverTheComponentOrder)
{
    physicstest::World w;
    w.physics.SetGravity({0.0f, -10.0f});
    auto& root = w.scene.CreateObject("root");
    root.AddComponent<engine::BoxCollider>(); // before the body: moves onto it when the body arrives
    auto& child = w.scene.CreateObject("child", &root);
    child.SetLocalPosition({2.0f, 0.0f});
    auto& childBox = child.AddComponent<engine::CircleCollider>();
    auto& body = root.AddComponent<Rigidbody>();
    EXPECT_EQ(root.GetComponent<engine::Collider>()->AttachedRigidbody(), &body);
    EXPECT_EQ(childBox.AttachedRigidbody(), &body);
    EXPECT_EQ(body.AttachedColliders().size(), 2u);
    w.Steps(25);
    EXPECT_LT(root.Position().y, -1.0f);
    // Bounds().x is the left edge, so adding the circle's radius of 0.5 gives its centre, 2 to the
    // right of the root.
    EXPECT_NEAR(childBox.Bounds().x + 0.5f, 2.0f, 0.05f) << "the child's shape rides with the body";

    // Without the body the colliders are static again.
    w.scene.Destroy(body);
    // Destroy takes effect only here, and body must not be used after this.
    w.scene.EndOfFrame();
    EXPECT_EQ(childBox.AttachedRigidbody(), nullptr);
    EXPECT_TRUE(childBox.IsBuilt());
    const float y = root.Position().y;
    w.Steps(10);
    EXPECT_FLOAT_EQ(root.Position().y, y);
}

TEST(Body, WorldGoingFirstLeavesComponentsInert)
{
    // The scene is declared first and the world is held by pointer, so that the world can be
    // destroyed while its components are still alive.
    engine::Scene scene{"Late", 0};
    auto world = std::make_unique<engine::PhysicsWorld>();
    auto& o = scene.CreateObject("o");
    o.AddComponent<Rigidbody>();
    auto& box = o.AddComponent<engine::BoxCollider>();
    world.reset();
    EXPECT_FALSE(box.IsBuilt());
    // Switching off and on again would normally remove and rebuild the shape, and here both must
    // cope without a world.
    o.SetActive(false);
    o.SetActive(true);
    scene.Destroy(o);
    scene.EndOfFrame(); // no world to call into: nothing happens
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(FixedStep, StepsOnScaledTimeAndNotAtTimeScaleZero)
{
    engine::AppOptions options;
    options.headless = true;
    engine::Application app(options);
    ASSERT_TRUE(app.Start());
    // Time is global state, so it is reset here and again at the end to keep the time scales set
    // below out of other tests.
    engine::Time::Reset();
    physicstest::World w;
    w.physics.SetGravity({0.0f, -10.0f});
    // From here RunFrame drives the physics steps, so this test never calls Steps itself.
    w.physics.AttachTo(app);
    auto& crate = w.Box("crate", {0.0f, 0.0f}, BodyType::Dynamic);

    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 60; ++i)
        app.RunFrame();
    EXPECT_EQ(w.physics.StepCount(), 0u);
    EXPECT_FLOAT_EQ(crate.Position().y, 0.0f);

    engine::Time::SetTimeScale(1.0f);
    for (int i = 0; i < 60; ++i) // one second of 1/60 s frames: 50 steps of 0.02 s
        app.RunFrame();
    // A step may fall just before or just after the last frame, so the count may be off by one.
    EXPECT_NEAR(static_cast<double>(w.physics.StepCount()), 50.0, 1.0);
    EXPECT_LT(crate.Position().y, -4.0f);

    engine::Time::SetTimeScale(0.5f);
    const auto before = w.physics.StepCount();
    for (int i = 0; i < 60; ++i)
        app.RunFrame();
    // Half speed turns the same 60 frames into 0.5 s of scaled time, and 0.5 / 0.02 = 25 steps.
    EXPECT_NEAR(static_cast<double>(w.physics.StepCount() - before), 25.0, 1.0);

    // The world is detached while the application is still running, before Stop.
    w.physics.Detach();
    app.Stop();
    engine::Time::Reset();
}

} // namespace
