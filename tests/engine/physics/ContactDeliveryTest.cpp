// Contacts as components hear them: enter and exit for every pair of body types, exits when things go away,
// delivery order, handlers that change the world or throw while a contact is being delivered, and static
// shapes that appear beside a sleeping body.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/AllocationWindow.h"

namespace {

using engine::BodyType;
using physicstest::Log;
using physicstest::Recorder;

struct BodyCase {
    const char* name;
    std::optional<BodyType> other;
    bool otherIsTrigger;
};

class KinematicSensorTest : public ::testing::TestWithParam<BodyCase> {};

// Box2D makes no contact between two non-dynamic bodies; the world's own test must cover these pairs.
TEST_P(KinematicSensorTest, ReportsEnterAndExitAgainstAnyBody)
{
    const BodyCase& c = GetParam();
    physicstest::World w;
    auto& sensor = w.Box("sensor", {-5.0f, 0.0f}, BodyType::Kinematic, true);
    w.Box("other", {0.0f, 0.0f}, c.other, c.otherIsTrigger);
    w.Steps(2);
    EXPECT_TRUE(w.Take().empty());

    sensor.SetPosition({0.5f, 0.0f});
    w.Steps(1);
    EXPECT_EQ(w.Take(), (Log{"sensor trigger-enter other", "other trigger-enter sensor"}));
    w.Steps(3);
    EXPECT_TRUE(w.Take().empty()) << "one enter per overlap, not one per step";

    sensor.SetPosition({5.0f, 0.0f});
    w.Steps(1);
    EXPECT_EQ(w.Take(), (Log{"sensor trigger-exit other", "other trigger-exit sensor"}));
}

INSTANTIATE_TEST_SUITE_P(Bodies, KinematicSensorTest,
                         ::testing::Values(BodyCase{"ColliderWithoutBody", std::nullopt, false},
                                           BodyCase{"StaticBody", BodyType::Static, false},
                                           BodyCase{"KinematicBody", BodyType::Kinematic, false},
                                           BodyCase{"KinematicSensor", BodyType::Kinematic, true},
                                           BodyCase{"DynamicBody", BodyType::Dynamic, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContactDelivery, SwitchingKinematicAndDynamicKeepsATriggerContactQuiet)
{
    physicstest::World w;
    auto& sensor = w.Box("sensor", {0.0f, 0.0f}, BodyType::Kinematic, true);
    w.Box("wall", {0.5f, 0.0f});
    w.Steps(1);
    EXPECT_EQ(w.Take().size(), 2u);
    // The pair moves from the world's own test to Box2D's contacts and back: still one overlap.
    sensor.GetComponent<engine::Rigidbody>()->SetBodyType(BodyType::Dynamic);
    w.Steps(2);
    sensor.GetComponent<engine::Rigidbody>()->SetBodyType(BodyType::Kinematic);
    w.Steps(2);
    EXPECT_EQ(w.Take(), Log{});
}

enum class GoAway { DeactivateObject, DisableCollider, DisableBody, DestroyObject };

struct GoAwayCase {
    const char* name;
    GoAway how;
    Log expected;
};

class ExitWhenGoneTest : public ::testing::TestWithParam<GoAwayCase> {};

TEST_P(ExitWhenGoneTest, ReportsExitAtOnce)
{
    const GoAwayCase& c = GetParam();
    physicstest::World w;
    auto& sensor = w.Box("sensor", {0.0f, 0.0f}, BodyType::Kinematic, true);
    w.Box("other", {0.5f, 0.0f}, BodyType::Kinematic);
    w.Steps(1);
    w.Take();

    switch (c.how) {
    case GoAway::DeactivateObject: sensor.SetActive(false); break;
    case GoAway::DisableCollider: sensor.GetComponent<engine::Collider>()->SetEnabled(false); break;
    case GoAway::DisableBody: sensor.GetComponent<engine::Rigidbody>()->SetEnabled(false); break;
    case GoAway::DestroyObject:
        w.scene.Destroy(sensor);
        EXPECT_TRUE(w.Take().empty()) << "still there until the end of the frame";
        w.scene.EndOfFrame();
        break;
    }
    EXPECT_EQ(w.Take(), c.expected);
    w.Steps(2);
    EXPECT_TRUE(w.Take().empty()) << "the exit is not repeated by the next step";
}

// A switched-off object hears nothing; a collider switched off on a live object is still heard there.
INSTANTIATE_TEST_SUITE_P(Ways, ExitWhenGoneTest,
                         ::testing::Values(GoAwayCase{"DeactivateObject", GoAway::DeactivateObject, {"other trigger-exit sensor"}},
                                           GoAwayCase{"DisableCollider", GoAway::DisableCollider,
                                                      {"sensor trigger-exit other", "other trigger-exit sensor"}},
                                           GoAwayCase{"DisableBody", GoAway::DisableBody,
                                                      {"sensor trigger-exit other", "other trigger-exit sensor"}},
                                           GoAwayCase{"DestroyObject", GoAway::DestroyObject, {"other trigger-exit sensor"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContactDelivery, ReactivatedObjectEntersAgain)
{
    physicstest::World w;
    auto& sensor = w.Box("sensor", {0.0f, 0.0f}, BodyType::Kinematic, true);
    w.Box("other", {0.5f, 0.0f});
    w.Steps(1);
    sensor.SetActive(false);
    sensor.SetActive(true);
    w.Take();
    w.Steps(1);
    EXPECT_EQ(w.Take(), (Log{"sensor trigger-enter other", "other trigger-enter sensor"}));
}

TEST(ContactDelivery, ContactsArriveInTheCollidersCreationOrder)
{
    physicstest::World w;
    // Made far apart and in an order Box2D's tree will not follow, then all moved onto the probe at once.
    std::vector<engine::SceneObject*> zones;
    for (int i = 0; i < 6; ++i)
        zones.push_back(&w.Box("zone" + std::to_string(i), {100.0f * ((i * 7) % 6), 50.0f}, BodyType::Static, true, {1, 1}, false));
    w.Box("probe", {0.0f, 0.0f}, BodyType::Kinematic);
    w.Steps(1);
    for (auto* z : zones)
        z->SetPosition({0.2f, 0.0f});
    w.Steps(1);
    EXPECT_EQ(w.Take(), (Log{"probe trigger-enter zone0", "probe trigger-enter zone1", "probe trigger-enter zone2",
                             "probe trigger-enter zone3", "probe trigger-enter zone4", "probe trigger-enter zone5"}));
}

TEST(ContactDelivery, BodyOnTheParentHearsItsChildColliders)
{
    physicstest::World w;
    auto& parent = w.scene.CreateObject("parent");
    parent.AddComponent<Recorder>(w.log);
    parent.AddComponent<engine::Rigidbody>(BodyType::Kinematic);
    auto& child = w.scene.CreateObject("child", &parent);
    child.SetLocalPosition({3.0f, 0.0f});
    child.AddComponent<Recorder>(w.log);
    auto& box = child.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    EXPECT_EQ(box.AttachedRigidbody(), parent.GetComponent<engine::Rigidbody>());
    w.Box("wall", {3.0f, 0.5f});
    w.Steps(1);
    EXPECT_EQ(w.Take(), (Log{"child trigger-enter wall", "parent trigger-enter wall", "wall trigger-enter child"}));
}

TEST(ContactDelivery, SolidContactsCarryPointsWithNormalsTowardTheListener)
{
    physicstest::World w;
    w.physics.SetGravity({0.0f, -10.0f});
    auto& crate = w.Box("crate", {0.0f, 1.0f}, BodyType::Dynamic);
    auto& ground = w.Box("ground", {0.0f, 0.0f}, std::nullopt, false, {10.0f, 1.0f});
    w.Steps(30);
    const Log log = w.Take();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "crate collision-enter ground");
    EXPECT_EQ(log[1], "ground collision-enter crate");

    const auto& heard = crate.GetComponent<Recorder>()->collisions;
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0].otherCollider, crate.GetComponent<engine::Collider>());
    EXPECT_EQ(heard[0].rigidbody, nullptr) << "the ground has no body of its own";
    ASSERT_GT(heard[0].contactCount, 0);
    EXPECT_NEAR(heard[0].contacts[0].normal.y, 1.0f, 1e-4f);
    const auto& groundHeard = ground.GetComponent<Recorder>()->collisions;
    ASSERT_FALSE(groundHeard.empty());
    EXPECT_NEAR(groundHeard[0].contacts[0].normal.y, -1.0f, 1e-4f);
    EXPECT_EQ(groundHeard[0].rigidbody, crate.GetComponent<engine::Rigidbody>());

    // Resting: the current contact points of the crate are the two corners on the ground.
    engine::ContactPoint points[4];
    const int n = crate.GetComponent<engine::Collider>()->GetContacts(points);
    ASSERT_EQ(n, 2);
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(points[i].point.y, 0.5f, 0.02f);
        EXPECT_NEAR(points[i].normal.y, 1.0f, 1e-4f);
        EXPECT_EQ(points[i].collider, ground.GetComponent<engine::Collider>());
    }
    EXPECT_NEAR(crate.Position().y, 1.0f, 0.02f);
}

// Run under the asan preset: delivery must not touch what a handler destroyed.
TEST(ContactDelivery, HandlerDestroyingTheOtherObjectIsSafe)
{
    physicstest::World w;
    w.physics.SetGravity({0.0f, -10.0f});
    auto& ground = w.Box("ground", {0.0f, 0.0f}, std::nullopt, false, {10.0f, 1.0f});
    w.Box("crate", {0.0f, 1.2f}, BodyType::Dynamic);
    w.Box("crate2", {3.0f, 1.2f}, BodyType::Dynamic);
    ground.GetComponent<Recorder>()->onCollisionEnter = [&](const engine::Collision& c) { w.scene.Destroy(c.collider->Owner()); };
    w.Steps(30);
    w.scene.EndOfFrame();
    w.Steps(5);
    const Log log = w.Take();
    // Each crate was heard by the ground, destroyed, and left: the crates' own hooks were already switched off.
    EXPECT_EQ(std::count(log.begin(), log.end(), "ground collision-enter crate"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ground collision-exit crate"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ground collision-exit crate2"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "crate collision-enter ground"), 0);
    EXPECT_EQ(w.scene.ObjectCount(), 1u);
}

TEST(ContactDelivery, HandlerUnloadingTheOtherSceneMidDeliveryIsSafe)
{
    engine::PhysicsWorld physics;
    physics.SetGravity({0.0f, 0.0f});
    engine::SceneManager scenes;
    engine::Scene& home = scenes.CreateScene("Home", 1);
    engine::Scene& away = scenes.CreateScene("Away", 2);
    Log log;
    auto& zone = home.CreateObject("zone");
    auto& recorder = zone.AddComponent<Recorder>(log);
    zone.AddComponent<Recorder>(log); // a second listener after the one that unloads
    zone.AddComponent<engine::Rigidbody>(BodyType::Kinematic);
    zone.AddComponent<engine::BoxCollider>(engine::Vec2{4.0f, 4.0f}).SetIsTrigger(true);
    for (int i = 0; i < 3; ++i) {
        auto& o = away.CreateObject("visitor" + std::to_string(i));
        o.SetPosition({0.5f * i, 0.0f});
        o.AddComponent<Recorder>(log);
        o.AddComponent<engine::BoxCollider>();
    }
    recorder.onTriggerEnter = [&](engine::Collider&) {
        if (scenes.Find("Away"))
            scenes.Unload(away);
    };
    physics.Step(engine::Time::FixedDeltaTime);
    physics.Step(engine::Time::FixedDeltaTime);
    // The first enter reached the first listener; everything after it in the unloaded scene is gone quietly.
    EXPECT_EQ(log, (Log{"zone trigger-enter visitor0"}));
}

TEST(ContactDelivery, ColliderSwitchedOffByAHandlerStillEntersBeforeItExits)
{
    physicstest::World w;
    auto& sensor = w.Box("sensor", {0.0f, 0.0f}, BodyType::Kinematic, true);
    w.Box("other", {0.5f, 0.0f});
    sensor.GetComponent<Recorder>()->onTriggerEnter = [&](engine::Collider&) { sensor.GetComponent<engine::Collider>()->SetEnabled(false); };
    w.Steps(1);
    EXPECT_EQ(w.Take(), (Log{"sensor trigger-enter other", "other trigger-enter sensor", "sensor trigger-exit other",
                             "other trigger-exit sensor"}));
}

class IgnoredPairTest : public ::testing::TestWithParam<BodyType> {};

// Kinematic: the world's own sensor test; dynamic: Box2D's contacts, refiltered.
TEST_P(IgnoredPairTest, StopsTouchingAndTouchesAgainWhenRestored)
{
    physicstest::World w;
    auto& sensor = w.Box("sensor", {0.0f, 0.0f}, GetParam(), true);
    auto& other = w.Box("other", {0.5f, 0.0f});
    auto* a = sensor.GetComponent<engine::Collider>();
    auto* b = other.GetComponent<engine::Collider>();
    w.Steps(2);
    w.Take();
    w.physics.IgnoreCollision(*a, *b);
    EXPECT_TRUE(w.physics.IsCollisionIgnored(*b, *a));
    w.Steps(2);
    EXPECT_EQ(w.Take(), (Log{"sensor trigger-exit other", "other trigger-exit sensor"}));
    w.physics.IgnoreCollision(*a, *b, false);
    EXPECT_FALSE(w.physics.IsCollisionIgnored(*a, *b));
    w.Steps(2);
    EXPECT_EQ(w.Take(), (Log{"sensor trigger-enter other", "other trigger-enter sensor"}));
}

INSTANTIATE_TEST_SUITE_P(Bodies, IgnoredPairTest, ::testing::Values(BodyType::Kinematic, BodyType::Dynamic),
                         [](const auto& info) { return info.param == BodyType::Kinematic ? std::string("Kinematic") : std::string("Dynamic"); });

enum class Hook { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

// Hears like a Recorder, then throws from one of its hooks.
class Faulty final : public Recorder {
public:
    Faulty(Log& log, Hook hook) : Recorder(log), m_Hook(hook) {}

protected:
    void OnTriggerEnter(engine::Collider& other) override
    {
        Recorder::OnTriggerEnter(other);
        Fail(Hook::TriggerEnter);
    }
    void OnTriggerExit(engine::Collider& other) override
    {
        Recorder::OnTriggerExit(other);
        Fail(Hook::TriggerExit);
    }
    void OnCollisionEnter(const engine::Collision& c) override
    {
        Recorder::OnCollisionEnter(c);
        Fail(Hook::CollisionEnter);
    }
    void OnCollisionExit(const engine::Collision& c) override
    {
        Recorder::OnCollisionExit(c);
        Fail(Hook::CollisionExit);
    }

private:
    void Fail(Hook hook) const
    {
        if (hook == m_Hook)
            throw std::runtime_error("broken gear");
    }
    Hook m_Hook;
};

struct ThrowCase {
    const char* name;
    Hook hook;
    bool triggers;
};

class ThrowingContactHandlerTest : public ::testing::TestWithParam<ThrowCase> {};

// One handler that throws is reported; the other listeners of its contact, the other contacts of the step and,
// later, the exits of the pairs it failed on all still come, once each.
TEST_P(ThrowingContactHandlerTest, LosesNoOtherContactAndKeepsEveryExit)
{
    const ThrowCase& c = GetParam();
    const char* enter = c.triggers ? "trigger-enter" : "collision-enter";
    const char* exit = c.triggers ? "trigger-exit" : "collision-exit";
    auto heard = [](const std::string& who, const char* hook, const char* what) { return who + " " + hook + " " + what; };
    engine::ScopedCapture capture;
    physicstest::World w;
    // A resting hero between two walls that touch it edge to edge: nothing pushes it anywhere.
    auto& hero = w.scene.CreateObject("hero");
    hero.AddComponent<Faulty>(w.log, c.hook);
    hero.AddComponent<Recorder>(w.log);
    hero.AddComponent<engine::Rigidbody>(c.triggers ? BodyType::Kinematic : BodyType::Dynamic);
    hero.AddComponent<engine::BoxCollider>().SetIsTrigger(c.triggers);
    w.Box("left", {-1.0f, 0.0f});
    w.Box("right", {1.0f, 0.0f});
    const Log enters{heard("hero", enter, "left"), heard("hero", enter, "left"), heard("left", enter, "hero"),
                     heard("hero", enter, "right"), heard("hero", enter, "right"), heard("right", enter, "hero")};
    const Log exits{heard("hero", exit, "left"), heard("hero", exit, "left"), heard("left", exit, "hero"),
                    heard("hero", exit, "right"), heard("hero", exit, "right"), heard("right", exit, "hero")};

    w.Steps(1);
    EXPECT_EQ(w.Take(), enters);
    hero.SetPosition({0.0f, 10.0f});
    w.Steps(1);
    EXPECT_EQ(w.Take(), exits);
    hero.SetPosition({0.0f, 0.0f});
    w.Steps(1);
    EXPECT_EQ(w.Take(), enters) << "each pair is tracked once, as before the failure";

    const std::string line = "On" + std::string(c.name) + " of (anonymous namespace)::Faulty on \"hero\" failed: std::runtime_error: broken gear";
    EXPECT_EQ(capture->Count(line), c.hook == Hook::TriggerExit || c.hook == Hook::CollisionExit ? 2u : 4u) << line;
    EXPECT_EQ(capture->CountSeverity(engine::Severity::Error), capture->Count(line)) << "one line a failure";
}

INSTANTIATE_TEST_SUITE_P(Hooks, ThrowingContactHandlerTest,
                         ::testing::Values(ThrowCase{"TriggerEnter", Hook::TriggerEnter, true},
                                           ThrowCase{"TriggerExit", Hook::TriggerExit, true},
                                           ThrowCase{"CollisionEnter", Hook::CollisionEnter, false},
                                           ThrowCase{"CollisionExit", Hook::CollisionExit, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MoverCase {
    const char* name;
    std::optional<BodyType> body; // none: a collider without a body, which gets a static body of its own
    bool trigger;
};

class MovedStaticColliderTest : public ::testing::TestWithParam<MoverCase> {};

// Box2D updates a contact only while one of its bodies is awake and not static: a static collider that code
// moves onto a sleeping body, or away from it, must wake it or neither the enter nor the exit ever comes.
TEST_P(MovedStaticColliderTest, WakesASleepingBodySoItsEnterAndExitCome)
{
    const MoverCase& c = GetParam();
    physicstest::World w;
    auto& crate = w.Box("crate", {0.0f, 0.0f}, BodyType::Dynamic);
    auto& wall = w.Box("wall", {10.0f, 0.0f}, c.body, c.trigger);
    b2Body* crateBody = crate.GetComponent<engine::Rigidbody>()->Native();
    auto asleepAfterASecond = [&] {
        w.Steps(50);
        return !crateBody->IsAwake();
    };
    const char* enter = c.trigger ? "trigger-enter" : "collision-enter";
    const char* exit = c.trigger ? "trigger-exit" : "collision-exit";

    ASSERT_TRUE(asleepAfterASecond());
    wall.SetPosition({1.0f, 0.0f}); // edge to edge: touching, not pushing
    w.Steps(1);
    EXPECT_EQ(w.Take(), (Log{std::string("crate ") + enter + " wall", std::string("wall ") + enter + " crate"}));

    ASSERT_TRUE(asleepAfterASecond());
    EXPECT_TRUE(w.Take().empty());
    wall.SetPosition({10.0f, 0.0f});
    w.Steps(1);
    EXPECT_EQ(w.Take(), (Log{std::string("crate ") + exit + " wall", std::string("wall ") + exit + " crate"}));
}

INSTANTIATE_TEST_SUITE_P(Movers, MovedStaticColliderTest,
                         ::testing::Values(MoverCase{"SolidColliderWithoutBody", std::nullopt, false},
                                           MoverCase{"TriggerWithoutBody", std::nullopt, true},
                                           MoverCase{"StaticBody", BodyType::Static, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same for a shape that appears beside a sleeping body: built, rebuilt, or added to the sleeping body itself.
TEST(ContactDelivery, ColliderBuiltAgainstASleepingBodyWakesIt)
{
    physicstest::World w;
    auto& crate = w.Box("crate", {0.0f, 0.0f}, BodyType::Dynamic);
    w.Box("post", {-2.0f, 0.0f}); // a gap away from the crate
    b2Body* crateBody = crate.GetComponent<engine::Rigidbody>()->Native();
    auto asleepAfterASecond = [&] {
        w.Steps(50);
        return !crateBody->IsAwake();
    };

    ASSERT_TRUE(asleepAfterASecond());
    auto& wall = w.Box("wall", {1.0f, 0.0f});
    w.Steps(1);
    EXPECT_EQ(w.Take(), (Log{"crate collision-enter wall", "wall collision-enter crate"}));

    ASSERT_TRUE(asleepAfterASecond());
    wall.GetComponent<engine::Collider>()->SetOffset({0.0f, 0.1f});
    EXPECT_EQ(w.Take(), (Log{"crate collision-exit wall", "wall collision-exit crate"})) << "the old shape leaves at once";
    w.Steps(1);
    EXPECT_EQ(w.Take(), (Log{"crate collision-enter wall", "wall collision-enter crate"}));

    ASSERT_TRUE(asleepAfterASecond());
    auto& arm = w.scene.CreateObject("arm", &crate);
    arm.SetLocalPosition({-1.0f, 0.0f}); // edge to edge with the post
    arm.AddComponent<Recorder>(w.log);
    arm.AddComponent<engine::BoxCollider>();
    w.Steps(1);
    EXPECT_EQ(w.Take(), (Log{"post collision-enter arm", "arm collision-enter post", "crate collision-enter post"}));
}

} // namespace

namespace {

// Shots crossing a row of posts begin and end pairs every few steps: once the pairs' storage has grown to the
// most that touch at once, new pairs reuse it. Kinematic sensors take the world's own overlap pass, dynamic
// ones Box2D's contacts.
class NewPairAllocationTest : public ::testing::TestWithParam<BodyType> {};

TEST_P(NewPairAllocationTest, ANewPairAllocatesNothingOnceWarm)
{
    physicstest::World w;
    for (int i = 0; i < 8; ++i)
        w.Box("post", {static_cast<float>(i) * 3.0f, 0.0f}, std::nullopt, false, {1.0f, 1.0f}, false);
    std::vector<engine::Rigidbody*> shots;
    for (int i = 0; i < 32; ++i) {
        auto& shot = w.Box("shot", {-3.0f, static_cast<float>(i % 4) * 0.2f - 0.3f}, GetParam(), true, {0.2f, 0.2f}, false);
        shots.push_back(shot.GetComponent<engine::Rigidbody>());
    }
    const auto pass = [&](float speed) {
        for (engine::Rigidbody* rb : shots)
            rb->SetVelocity({speed, 0.0f});
        w.Steps(60); // 24 units: across every post and back out
    };
    pass(20.0f);
    pass(-20.0f);
    const testsupport::AllocationWindow window;
    pass(20.0f);
    pass(-20.0f);
    EXPECT_EQ(window.Count(), 0u);
}

// The room for pairs is made as colliders join the world, so even the first contacts of a world, more at once
// than its first reservation holds, allocate nothing.
class FirstPairsAllocationTest : public ::testing::TestWithParam<int> {};

// Counts the shots inside a post, without a log line's strings.
class InsideCounter final : public engine::Component {
public:
    InsideCounter(int& inside, int& most) : m_Inside(inside), m_Most(most) {}
    void OnTriggerEnter(engine::Collider&) override { m_Most = std::max(m_Most, ++m_Inside); }
    void OnTriggerExit(engine::Collider&) override { --m_Inside; }

private:
    int& m_Inside;
    int& m_Most;
};

TEST_P(FirstPairsAllocationTest, TheFirstPairsOfABuiltWorldAllocateNothing)
{
    const int count = GetParam();
    physicstest::World w;
    std::vector<engine::Rigidbody*> shots;
    int inside = 0, most = 0;
    for (int i = 0; i < count; ++i) {
        w.Box("post", {static_cast<float>(i) * 3.0f, 0.0f}, std::nullopt, false, {1.0f, 1.0f}, false);
        auto& shot = w.Box("shot", {static_cast<float>(i) * 3.0f - 1.5f, 0.0f}, BodyType::Dynamic, true, {0.2f, 0.2f}, false);
        shot.AddComponent<InsideCounter>(inside, most);
        shots.push_back(shot.GetComponent<engine::Rigidbody>());
    }
    w.Steps(1);
    ASSERT_EQ(most, 0) << "the shots start outside their posts";
    const testsupport::AllocationWindow window;
    for (engine::Rigidbody* rb : shots)
        rb->SetVelocity({10.0f, 0.0f});
    w.Steps(15); // 3 units: each shot into its post and out of it
    EXPECT_EQ(window.Count(), 0u);
    EXPECT_EQ(most, count) << "every shot was in its post at once";
    EXPECT_EQ(inside, 0) << "and left it";
}

INSTANTIATE_TEST_SUITE_P(Worlds, FirstPairsAllocationTest, ::testing::Values(8, 300),
                         [](const auto& info) { return std::to_string(info.param) + "Shots"; });

INSTANTIATE_TEST_SUITE_P(Bodies, NewPairAllocationTest, ::testing::Values(BodyType::Dynamic, BodyType::Kinematic),
                         [](const auto& info) { return info.param == BodyType::Dynamic ? "Dynamic" : "Kinematic"; });

} // namespace
