// The lightning ball's strike zone: when it strikes, how often, and who it lets go.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "game/spider/projectiles/BFGProjectile.h"
#include "game/spider/projectiles/ProjectileDescription.h"
#include "tests/game/spider/CarriersTestSupport.h"

namespace durnhold {
namespace {

using carrierstest::Range;

// A ball that stands still: its own hit trigger and its strike zone of radius 3 on children.
constexpr const char* BallTemplate = R"({"$type": "Template", "Layer": 10, "Components": [
        {"$type": "Rigidbody2D", "BodyType": "Dynamic", "GravityScale": 0},
        {"$type": "BFGProjectile", "TriggerPath": "Hit", "LightingPrefab": "Templates/Lightning"}],
    "Children": [
        {"Name": "Hit", "Layer": 10, "Components": [{"$type": "CircleCollider2D", "Radius": 0.1, "IsTrigger": true}, {"$type": "Trigger"}]},
        {"Name": "AttackTrigger", "Layer": 10, "Components": [{"$type": "CircleCollider2D", "Radius": 3, "IsTrigger": true}, {"$type": "Trigger"}]}]})";
constexpr const char* BallData = R"({"$type": "ProjectileDescription", "Prefab": "Templates/Ball", "Speed": [0, 0],
    "Spreading": 0, "Lifetime": 100, "Layer": 512, "Gravity": [0, 0]})";

// Launches one ball at x -20 into a range of its own. The scene belongs to the range, so the ball
// pointer is good only as long as this struct lives. Both prefabs are loaded before the launch,
// because the ball's data names them by path.
struct Ball {
    Range range;
    BFGProjectile* ball = nullptr;
    explicit Ball(float attackDelay)
    {
        range.Load<engine::templates::Template>("Templates/Lightning", R"({"$type": "Template", "Name": "Lightning"})");
        range.Load<engine::templates::Template>("Templates/Ball", BallTemplate);
        auto* description = range.Load<ProjectileDescription>("Data/Ball", BallData);
        ball = dynamic_cast<BFGProjectile*>(description->Launch(range.scene, {-20.0f, 0.0f}, {1.0f, 0.0f}, 5.0f));
        // Delay and damage are set on the launched copy, after the launch: SetDamage replaces the
        // 5 passed to Launch, so a strike takes 2.
        ball->AttackDelay = attackDelay;
        ball->SetDamage(2.0f);
    }
};

TEST(LightningBallTest, StrikesAtTheFirstFrameAfterAnEnemyEntersThenEveryDelayAndNeverTwiceInAFrame)
{
    struct Case {
        const char* what;
        float delay;
        float lostAfter50Frames;
    };
    // A frame is 0.02 s, so 0.09 s is first exceeded at the fifth frame (0.10 s). Of the 50 frames
    // counted from the first strike on, frames 1, 6, 11 up to 46 strike: 10 times 2 is 20. With a
    // delay of 0 or less all 50 strike, which gives 100.
    const Case cases[] = {
        {"every 0.09 s: every fifth frame", 0.09f, 20.0f},
        {"a delay of 0: once a frame", 0.0f, 100.0f},
        {"a delay below 0 (a cooldown talent of -1): still once a frame", -1.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ball b(c.delay);
        ASSERT_NE(b.ball, nullptr);
        // Near stands 2 from the ball, inside the radius of 3; Far stands 10 away. With 1000 of
        // health neither dies during the count.
        auto& near = b.range.AddTarget("Near", {-18.0f, 0.0f}, 1000.0f);
        auto& far = b.range.AddTarget("Far", {-30.0f, 0.0f}, 1000.0f);
        b.range.Frame(); // the zone's enter comes with this frame's step
        EXPECT_FLOAT_EQ(near.Lost(), 0.0f);
        b.range.Frame();
        EXPECT_FLOAT_EQ(near.Lost(), 2.0f) << "struck at the first frame after it entered";
        b.range.Frames(49);
        EXPECT_FLOAT_EQ(near.Lost(), c.lostAfter50Frames);
        EXPECT_FLOAT_EQ(far.Lost(), 0.0f);
        EXPECT_EQ(b.ball->EnemiesInRange().size(), 1u);
        EXPECT_EQ(b.range.Errors(), 0u);
    }
}

TEST(LightningBallTest, AnEnemyThatLeavesOrDiesIsNoLongerStruck)
{
    Ball b(0.0f);
    auto& leaving = b.range.AddTarget("Leaving", {-18.0f, 0.0f}, 1000.0f);
    auto& dying = b.range.AddTarget("Dying", {-22.0f, 0.0f}, 3.0f);
    // The first frame only lets both enemies in, so three frames hold two strikes.
    b.range.Frames(3);
    EXPECT_FLOAT_EQ(leaving.Lost(), 4.0f);
    EXPECT_FLOAT_EQ(dying.Lost(), 3.0f); // 3 of health: dead at the second strike
    EXPECT_EQ(b.ball->EnemiesInRange().size(), 1u);

    b.range.scene.Find("Leaving")->SetPosition({-40.0f, 0.0f});
    b.range.Frames(1); // struck once more in the update, gone with the step's exit
    b.range.Frames(5);
    EXPECT_FLOAT_EQ(leaving.Lost(), 6.0f);
    EXPECT_TRUE(b.ball->EnemiesInRange().empty());
    // Losing its enemies does not end the ball; its lifetime of 100 s is far from over.
    EXPECT_TRUE(b.ball->IsFlying());
}

} // namespace
} // namespace durnhold
