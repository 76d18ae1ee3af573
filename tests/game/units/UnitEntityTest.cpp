// The unit model on real scene objects: how a move turns into the body's velocity, the start and stop
// curves, pushes, a view destroyed under the model, and what a hit does.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "game/units/UnitViewCollider.h"
#include "tests/game/units/UnitsTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace durnhold {
namespace {

using unitstest::RecordingView;
using unitstest::UnitRig;

// Runs UnitEntity on a real scene, physics world and scheduler, and reads the outcome from the
// RecordingView that UnitRig puts under the unit. A test fills the shared description, calls
// MakeUnit, and then drives the unit with Frame for input and Step for physics. Moves and pushes
// both end in SetVelocity on the view, so the length of its velocity list shows which calls got
// through to the body.
class UnitEntityTest : public ::testing::Test, public UnitRig {
protected:
    // The body runs before members and bases are destroyed, so pushes still waiting are dropped
    // while the scene and the physics world exist.
    ~UnitEntityTest() override { engine::async::Scheduler::Main().StopAll(); }

    // One frame of frame time dt: the unit's move, then a physics step.
    void Frame(UnitEntity& unit, engine::Vec2 input, float dt = 0.1f)
    {
        // The frame time has to be set before Move, because the acceleration curves advance by it.
        // The physics world is not advanced here; tests that need that call Step.
        engine::Time::BeginFrame(dt);
        unit.Move(input);
    }
    void Step()
    {
        // The world advances first, so a push waiting for the fixed step resumes after the body
        // has moved with the velocity set earlier.
        physics.Step(engine::Time::FixedDeltaTime);
        engine::async::Scheduler::Main().FixedStep();
    }

    // As a member of the derived class it is destroyed before the physics world in UnitRig, which
    // its bodies depend on.
    engine::Scene scene{"Units", 0};
};

TEST_F(UnitEntityTest, AMoveSetsTheVelocityFromTheNormalisedDirectionTheSpeedTheModifierAndTheSlow)
{
    struct Case {
        const char* what;
        engine::Vec2 input;
        float speed, modifier, slow;
        // The moving direction keeps the raw length of the input, while the facing passed to
        // RenderMove is normalised: a stick at 0.5 gives 0.5 and 1.
        engine::Vec2 velocity, movingDirection, facing;
    };
    // The speed is speed + speed * modifier - slow, held at zero from below. With 4, 0.5 and 2
    // that is 4 + 2 - 2 = 4; with a slow of 7 it would be -1, and the unit stands still instead of
    // walking backward. A unit slowed to a stop reports no moving direction but still faces where
    // the input points.
    const Case cases[] = {
        {"speed plus half of it", {1, 0}, 4, 0.5f, 0, {6, 0}, {1, 0}, {1, 0}},
        {"a slow is subtracted", {1, 0}, 4, 0.5f, 2, {4, 0}, {1, 0}, {1, 0}},
        {"a slow above the speed stops it", {1, 0}, 4, 0.5f, 7, {0, 0}, {0, 0}, {1, 0}},
        {"a slow of exactly the speed stops it", {0, -1}, 4, 0.5f, 6, {0, 0}, {0, 0}, {0, -1}},
        {"a half-tilted stick still walks at full speed", {0.5f, 0}, 4, 0, 0, {4, 0}, {0.5f, 0}, {1, 0}},
        {"no input, no acceleration: at rest", {0, 0}, 4, 0, 0, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        description.MovementSpeed = c.speed;
        // A fresh unit for each case keeps the modifier and slow of the previous one out, and its
        // view starts with empty records.
        auto unit = MakeUnit(scene, "Walker");
        unit->SetMovingSpeedModifier(c.modifier);
        unit->Slow(c.slow);
        Frame(*unit, c.input);
        RecordingView& view = ViewOf(*unit);
        // One Move hands over one velocity, even when that velocity is zero; without it the body
        // would keep its old one.
        ASSERT_EQ(view.velocities.size(), 1u);
        EXPECT_NEAR(view.velocities[0].x, c.velocity.x, 1e-5f);
        EXPECT_NEAR(view.velocities[0].y, c.velocity.y, 1e-5f);
        EXPECT_EQ(unit->MovingDirection(), c.movingDirection);
        ASSERT_EQ(view.renderMoves.size(), 1u);
        EXPECT_NEAR(view.renderMoves[0].x, c.facing.x, 1e-6f);
        EXPECT_NEAR(view.renderMoves[0].y, c.facing.y, 1e-6f);
        EXPECT_NEAR(unit->Velocity().x, c.velocity.x, 1e-5f) << "the body has it";
    }
}

TEST_F(UnitEntityTest, TheStartCurveRunsForwardAndTheStopCurveBackwardWhileTheUnitCoastsOn)
{
    description.MovementSpeed = 2;
    description.IsUsedAcceleration = true;
    // Linear takes start time, start value, end time, end value: this curve climbs from 0.5 to 1
    // in 0.3 s, the stop curve from 0.25 to 1 in 0.2 s.
    description.StartMovingAcceleration = engine::AnimationCurve::Linear(0.0f, 0.5f, 0.3f, 1.0f);
    description.EndMovingAcceleration = engine::AnimationCurve::Linear(0.0f, 0.25f, 0.2f, 1.0f);
    auto unit = MakeUnit(scene, "Walker");
    struct Row {
        engine::Vec2 input;
        float factor;          // of the walking speed
        engine::Vec2 moving;   // MovingDirection
        // Both times are read after the frame. A start frame samples the curve and then adds its
        // 0.1 s; a stop frame adds first and then samples.
        float movingTime, stoppingTime;
    };
    // The second row samples the start curve at 0.1 s: 0.5 + 0.5 / 3 = 0.667, so the speed is
    // 1.333. The first stopping row samples the stop curve at 0.1 s: 0.25 + 0.75 * 0.5 = 0.625, a
    // speed of 1.25.
    const Row rows[] = {
        {{0, 1}, 0.5f, {0, 1}, 0.1f, 0.0f},            // the curve at 0, then 0.1 s on
        {{0, 1}, 0.5f + 0.5f / 3, {0, 1}, 0.2f, 0.0f},
        {{0, 1}, 0.5f + 1.0f / 3, {0, 1}, 0.3f, 0.0f},
        {{0, 1}, 1.0f, {0, 1}, 0.3f, 0.0f},            // held at the curve's last key
        {{0, 0}, 0.625f, {0, 1}, 0.0f, 0.1f},          // stop curve at 0.2 - 0.1, along the last direction
        {{0, 0}, 0.25f, {0, 1}, 0.0f, 0.2f},           // its value at 0 ...
        {{0, 0}, 0.25f, {0, 1}, 0.0f, 0.2f},           // ... and there it stays
        {{1, 0}, 0.5f, {1, 0}, 0.1f, 0.0f},            // a new walk starts the start curve over
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        // One unit walks through the rows in order, so each row starts from the times and
        // direction the rows before it left.
        Frame(*unit, rows[i].input);
        const engine::Vec2 velocity = ViewOf(*unit).velocities.back();
        const engine::Vec2 normal = rows[i].moving.Normalized();
        EXPECT_NEAR(velocity.x, normal.x * rows[i].factor * 2, 1e-5f);
        EXPECT_NEAR(velocity.y, normal.y * rows[i].factor * 2, 1e-5f);
        EXPECT_EQ(unit->MovingDirection(), rows[i].moving);
        EXPECT_NEAR(unit->MovingTime(), rows[i].movingTime, 1e-6f);
        EXPECT_NEAR(unit->StoppingTime(), rows[i].stoppingTime, 1e-6f);
    }
    EXPECT_EQ(unit->LastDirection(), (engine::Vec2{1, 0}));
}

TEST_F(UnitEntityTest, ADisabledUnitIgnoresMovesAndShowsNoSpritesUntilActiveAgain)
{
    description.MovementSpeed = 3;
    description.IsUsedAcceleration = true;
    // The first frame samples the curve at 0, so the speed is 3 * 0.5 = 1.5, the value checked
    // again after the unit is disabled.
    description.StartMovingAcceleration = engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.0f);
    auto unit = MakeUnit(scene, "Walker");
    Frame(*unit, {1, 0});
    const float movingTime = unit->MovingTime();
    unit->SetActive(false);
    // The unit is hidden through the sprite's alpha; its object and view remain, so the checks can
    // still read them.
    EXPECT_EQ(ViewOf(*unit).Owner().GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.0f);
    Frame(*unit, {0, 1});
    // A zero input is ignored as well: on an active unit it would begin a stop and reset the
    // moving time.
    Frame(*unit, {0, 0});
    EXPECT_EQ(ViewOf(*unit).velocities.size(), 1u) << "no move reached the body";
    EXPECT_EQ(unit->MovingDirection(), (engine::Vec2{1, 0}));
    EXPECT_EQ(unit->MovingTime(), movingTime);
    EXPECT_NEAR(unit->Velocity().x, 1.5f, 1e-5f) << "the velocity is left as it was";
    unit->SetActive(true);
    EXPECT_EQ(ViewOf(*unit).Owner().GetComponent<engine::SpriteRenderer>()->GetColor().a, 1.0f);
    Frame(*unit, {0, 1});
    EXPECT_EQ(unit->MovingDirection(), (engine::Vec2{0, 1}));
}

TEST_F(UnitEntityTest, APushDrivesTheBodyOncePerPhysicsStepUntilItHasCoveredItsDistance)
{
    auto unit = MakeUnit(scene, "Pushed");
    RecordingView& view = ViewOf(*unit);
    // A curve that is 1 at both ends keeps the push at its full speed, which makes the number of
    // steps easy to work out.
    const engine::AnimationCurve flat = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    // The direction has length 2, yet the recorded velocity is {0, 5}: it is normalised before the
    // speed is applied. The first velocity is set within this call, so the loop below finds one
    // record before any step.
    unit->Push({0, 2}, 1.0f, 5.0f, flat);
    int waits = 0;
    // The limit of 100 stops a push that fails to end from hanging the test; the count of 10 below
    // then fails instead.
    while (unit->IsDisabled() && waits < 100) {
        EXPECT_EQ(view.velocities.size(), static_cast<size_t>(waits + 1));
        Frame(*unit, {1, 0}); // the walk is held off meanwhile
        Step();
        ++waits;
    }
    EXPECT_EQ(waits, 10) << "0.1 of the distance each 0.02 s step at speed 5";
    EXPECT_EQ(view.velocities.size(), 10u);
    EXPECT_EQ(view.velocities.back(), (engine::Vec2{0, 5}));
    EXPECT_NEAR(unit->Velocity().y, 5.0f, 1e-5f) << "the last velocity stays";
    Frame(*unit, {1, 0});
    EXPECT_EQ(view.velocities.size(), 11u) << "walking again";

    // A push that would never end does nothing at all.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with everything, so a guard written as distance <= 0 would let it through
    // and the covered distance would never reach it.
    for (auto [distance, speed] : {std::pair{0.0f, 5.0f}, {1.0f, 0.0f}, {-1.0f, 5.0f}, {1.0f, -5.0f}, {nan, 5.0f}}) {
        unit->Push({1, 0}, distance, speed, flat);
        EXPECT_FALSE(unit->IsDisabled()) << distance << " at " << speed;
    }
    EXPECT_EQ(view.velocities.size(), 11u);
    // Neither the finished push nor the refused ones may leave a task in the scheduler.
    EXPECT_EQ(engine::async::Scheduler::Main().RunningCount(), 0u);
}

TEST_F(UnitEntityTest, APushEndsWithItsUnitAndOutlivesItsView)
{
    const engine::AnimationCurve flat = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    auto unit = MakeUnit(scene, "Pushed");
    // At speed 1 a step covers 0.02, so this push needs 50 steps. The two steps below cannot
    // finish it, and its end must come from the unit's destruction.
    unit->Push({1, 0}, 1.0f, 1.0f, flat);
    scene.Destroy(unit->View()->Owner());
    // The view has to be gone before the next step, so that the push resumes without one.
    scene.EndOfFrame();
    Step();
    EXPECT_TRUE(unit->IsDisabled()) << "the push goes on without a view";
    // The push is still waiting when its unit is freed; on the next step it has to notice that and
    // end without touching the unit.
    unit.reset();
    Step();
    EXPECT_EQ(engine::async::Scheduler::Main().RunningCount(), 0u) << "and stops with the unit";
}

TEST_F(UnitEntityTest, AUnitWhoseViewIsGoneAnswersNeutralValuesAndTakesEveryCall)
{
    auto unit = MakeUnit(scene, "Gone", {3, 4});
    unit->Tick();
    // These asserts show real values while the view exists, so the neutral ones below are known to
    // come from its loss.
    ASSERT_EQ(unit->Position(), (engine::Vec2{3, 4}));
    ASSERT_EQ(unit->Name(), "Gone");
    scene.Destroy(unit->View()->Owner());
    scene.EndOfFrame();

    EXPECT_EQ(unit->View(), nullptr);
    EXPECT_EQ(unit->Position(), (engine::Vec2{}));
    EXPECT_EQ(unit->Name(), "");
    EXPECT_TRUE(unit->Contacts().empty());
    EXPECT_TRUE(unit->UnitWaypoints().empty());
    EXPECT_EQ(unit->Velocity(), (engine::Vec2{}));
    EXPECT_EQ(unit->Collision(), nullptr);
    EXPECT_FALSE(unit->IsOutline());
    EXPECT_EQ(unit->GetComponent<engine::Rigidbody>(), nullptr);
    unit->Tick();
    unit->Move({1, 0});
    unit->Stop();
    // Without a view the cache does not take the new position either: Position still reads zero
    // below.
    unit->SetPosition({1, 1});
    unit->ReflectY(-1);
    unit->RotateDirection({1, 0});
    unit->SetState("OnHit");
    unit->SetState("IsAttack", true);
    unit->SetActive(false);
    unit->SetIsOutline(true);
    EXPECT_EQ(unit->Position(), (engine::Vec2{}));
    // Death is kept in the model: losing the view does not set it, Destroy does.
    EXPECT_FALSE(unit->IsDead());
    unit->Destroy();
    EXPECT_TRUE(unit->IsDead());
}

TEST_F(UnitEntityTest, TheCachedPositionMovesOnlyWithTickAndTheObjectWithPosition)
{
    auto unit = MakeUnit(scene, "Cached", {2, 1});
    EXPECT_EQ(unit->Position(), (engine::Vec2{})) << "nothing cached before the first tick";
    unit->Tick();
    EXPECT_EQ(unit->Position(), (engine::Vec2{2, 1}));
    // This moves the object without the model knowing, so the cached position stays at {2, 1}.
    unit->View()->Owner().SetPosition({5, 5});
    EXPECT_EQ(unit->Position(), (engine::Vec2{2, 1}));
    // SetPosition writes the cache and the object together, so no tick is needed before reading it
    // back.
    unit->SetPosition({-1, 3});
    EXPECT_EQ(unit->Position(), (engine::Vec2{-1, 3}));
    EXPECT_EQ(unit->View()->Owner().Position(), (engine::Vec2{-1, 3}));
}

TEST_F(UnitEntityTest, TheViewFacesItsWayOnlyWhenToldToAndOnlyForAHorizontalMove)
{
    struct Case {
        bool rotate;
        engine::Vec2 input;
        float scaleX; // from a start of 2
    };
    // Turning changes the sign of the x scale and keeps its size, so 2 becomes -2. A purely
    // vertical move has no side to turn to and leaves the scale alone.
    const Case cases[] = {{true, {-1, 0}, -2}, {true, {1, 1}, 2}, {true, {0, -1}, 2}, {false, {-1, 0}, 2}};
    description.MovementSpeed = 1;
    for (const Case& c : cases) {
        auto unit = MakeUnit(scene, "Facing");
        unit->View()->RotateToMoveDirection = c.rotate;
        unit->View()->Owner().SetLocalScale({2, 1});
        Frame(*unit, c.input);
        EXPECT_EQ(unit->View()->Owner().LocalScale().x, c.scaleX) << c.input.x << ", " << c.input.y;
    }
}

TEST_F(UnitEntityTest, RotateDirectionSnapsTheAngleToTheNearestQuarterTurn)
{
    struct Case {
        engine::Vec2 direction;
        float rotation;
    };
    // {1, 0.9} lies at about 42 degrees and snaps to 0, {0.9, 1} at about 48 and snaps to 90, {-1,
    // 0.2} at about 169 and snaps to 180.
    const Case cases[] = {{{1, 0}, 0}, {{1, 0.9f}, 0}, {{0.9f, 1}, 90}, {{0, -1}, -90}, {{-1, 0.2f}, 180}};
    // One unit takes all the turns in sequence, so the angle must be set outright and not added to
    // the previous one.
    auto unit = MakeUnit(scene, "Turning");
    for (const Case& c : cases) {
        unit->RotateDirection(c.direction);
        EXPECT_NEAR(unit->View()->Owner().Rotation(), c.rotation, 1e-4f) << c.direction.x << ", " << c.direction.y;
    }
}

TEST_F(UnitEntityTest, TheModelReachesTheViewsPartsAndAColliderFindsItsUnit)
{
    auto unit = MakeUnit(scene, "Parts");
    engine::SceneObject& view = unit->View()->Owner();
    EXPECT_EQ(unit->GetComponent<engine::Rigidbody>(), view.GetComponent<engine::Rigidbody>());

    unit->SetIsOutline(true);
    EXPECT_TRUE(unit->IsOutline());
    EXPECT_EQ(view.GetComponent<engine::SpriteRenderer>()->GetMaterialFloat("Outline"), 1.0f);
    unit->SetIsOutline(false);
    EXPECT_FALSE(unit->IsOutline());

    unit->ReflectY(-1);
    EXPECT_EQ(view.LocalScale().y, -1.0f);
    unit->SetState("IsAttack", true);
    EXPECT_TRUE(view.GetComponent<engine::Animator>()->GetBool("IsAttack"));
    EXPECT_EQ(unit->SizeTag(), nullptr) << "not an enemy kind";

    engine::SceneObject& item = scene.CreateObject("Item");
    item.SetPosition({9, 9});
    // The item starts away from the origin and rotated so that the reset to the holder's own
    // position and angle is visible.
    item.SetLocalRotation(30);
    unit->PickUp(item);
    EXPECT_EQ(item.Parent(), &view);
    EXPECT_EQ(item.LocalPosition(), (engine::Vec2{}));
    EXPECT_EQ(item.LocalRotation(), 0.0f);

    engine::SceneObject& arm = scene.CreateObject("Arm", &view);
    // The marker sits on a child of the view's object, so finding the unit means searching up
    // through the parents.
    auto& marker = arm.AddComponent<UnitViewCollider>();
    EXPECT_EQ(marker.Unit(), unit.get());
    auto& stray = scene.CreateObject("Stray").AddComponent<UnitViewCollider>();
    EXPECT_EQ(stray.Unit(), nullptr) << "a collider outside every unit belongs to none";
}

TEST_F(UnitEntityTest, ContactsListEveryPointOfTheCollidersAndAskingAgainAllocatesNothing)
{
    auto unit = MakeUnit(scene, "Crowded");
    // Twelve blocks touching the unit's box: more points than one round of the buffer holds.
    for (int i = 0; i < 12; ++i) {
        engine::SceneObject& block = scene.CreateObject("Block");
        // The blocks stand 30 degrees apart at radius 0.45. Two boxes of side 0.5 overlap while
        // their centres are less than 0.5 apart on both axes, so all twelve touch the unit.
        const float a = static_cast<float>(i) * 30.0f * 3.14159265f / 180.0f;
        block.SetPosition({std::cos(a) * 0.45f, std::sin(a) * 0.45f});
        block.AddComponent<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f});
    }
    // Contacts come from the physics step; before it there would be nothing to list.
    Step();
    const std::span<const engine::ContactPoint> contacts = unit->Contacts();
    // The array needs room for all the points, or the expected count would be cut off at its size.
    std::array<engine::ContactPoint, 64> direct;
    const int expected = unit->View()->Owner().GetComponent<engine::BoxCollider>()->GetContacts(direct);
    // Guards the setup: with 16 points or fewer, the case of several rounds would go untested.
    ASSERT_GT(expected, 16);
    EXPECT_EQ(contacts.size(), static_cast<size_t>(expected));
    for (const engine::ContactPoint& p : contacts)
        EXPECT_EQ(p.otherCollider, unit->View()->Owner().GetComponent<engine::BoxCollider>());

    // The window opens after the first Contacts call, so whatever growth that call needed is not
    // counted.
    const testsupport::AllocationWindow window;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(unit->Contacts().size(), static_cast<size_t>(expected));
    EXPECT_EQ(window.Count(), 0u);
}

} // namespace
} // namespace durnhold
