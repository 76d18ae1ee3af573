/*
 * Checks that damage to the Spider shakes the camera through the entity's additive position, with
 * a cooldown, a weaker shake when zoomed out, and an offset that returns to zero. The fixture
 * pushes a size 5 description, sets a shake of 0.1 s with a 0.5 s cooldown, and runs one frame so
 * the behaviour has started before the first hit. Hits travel from a fake health's OnChanged to
 * the behaviour, which writes its offset to the entity.
 */
#include "game/core/camera/DamageShakeCameraBehaviour.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/camera/ShakeCameraDescription.h"
#include "tests/game/core/camera/CameraFixture.h"

namespace durnhold {
namespace {

class DamageShakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        description = cameratest::Point(1, 5);
        s.entity->OnTrigger(description.get());
        s.entity->PostInit();
        shake.TimeBetweenStartShaking = 0.5f;
        shake.AmlitudeDistance = 1.0f;
        shake.Amplitide = engine::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {0.1f, 1.0f, 0.0f, 0.0f}}); // 0.1 s at 1
        shake.Coef = 3.0f;
        behaviour.ShakeDescription = &shake;
        behaviour.Inject(&spider, *s.entity);
        Frame(0.02f); // starts the component
    }
    // Updates the scene rather than ticking the entity, so the behaviour advances while the offset
    // it wrote is read back directly.
    void Frame(float dt)
    {
        engine::Time::BeginFrame(dt);
        engine::Time::AdvanceRealTime(dt);
        s.scene.Update();
    }
    // A shake can draw the direction (0, 0); seed until a visible one comes.
    void HitVisibly(float delta = -5.0f)
    {
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random::Global().Seed(seed);
            // The draws are made on a copy, so the global generator is still at the start of its
            // seed when the hit arrives and the shake draws the same two numbers.
            const auto probe = engine::Random::Global();
            auto copy = probe;
            if (copy.Range(-1, 2) != 0 || copy.Range(-1, 2) != 0)
                break;
        }
        // The hit goes to the source the Spider reports now. After the shield is reset, Health()
        // gives the hull, which differs from the null shield pointer, so the hull is hit.
        spider.Health() == spider.shield.get() ? spider.shield->Change(delta) : spider.hull.Change(delta);
    }

    cameratest::CameraScene s;
    std::unique_ptr<PointCameraDescription> description;
    cameratest::FakeSpider spider;
    ShakeCameraDescription shake;
    DamageShakeCameraBehaviour& behaviour = s.scene.CreateObject("Shake").AddComponent<DamageShakeCameraBehaviour>();
};

TEST_F(DamageShakeTest, TwoHitsWithinTheCooldownGiveOneShakeAndHealingNeverShakes)
{
    spider.shield->Change(+10.0f);
    EXPECT_FALSE(behaviour.IsShaking());
    HitVisibly();
    EXPECT_TRUE(behaviour.IsShaking());
    const double first = behaviour.LastStartedShakingTime();
    Frame(0.1f);
    HitVisibly(); // 0.1 s later: inside the cooldown
    EXPECT_EQ(behaviour.LastStartedShakingTime(), first);
    // 30 frames of 0.02 s add 0.6 s to the 0.1 s already passed, so 0.7 s lie between the first
    // shake and the next hit, beyond the 0.5 s cooldown.
    for (int i = 0; i < 30; ++i)
        Frame(0.02f);
    HitVisibly(); // past the cooldown
    EXPECT_GT(behaviour.LastStartedShakingTime(), first);
}

TEST_F(DamageShakeTest, AFinishedOrCancelledShakeLeavesNoOffset)
{
    HitVisibly();
    EXPECT_GT(s.entity->AdditivePosition().SqrLength(), 0.5f);
    // Ten frames make 0.2 s, twice the length of the curve.
    for (int i = 0; i < 10; ++i)
        Frame(0.02f);
    EXPECT_FALSE(behaviour.IsShaking());
    EXPECT_EQ(s.entity->AdditivePosition(), (engine::Vec2{}));

    // Another 0.6 s lets the cooldown run out; otherwise the next hit would start nothing and
    // there would be no shake to cancel.
    for (int i = 0; i < 30; ++i)
        Frame(0.02f);
    HitVisibly();
    EXPECT_TRUE(behaviour.IsShaking());
    // The entity outlives the behaviour, so a behaviour destroyed in the middle of a shake has to
    // take its offset back itself.
    s.scene.Destroy(behaviour.Owner());
    s.scene.EndOfFrame();
    EXPECT_EQ(s.entity->AdditivePosition(), (engine::Vec2{}));
}

TEST_F(DamageShakeTest, AZoomedOutCameraShakesLessByTheCoefficientPerUnit)
{
    s.camera->SetOrthographicSize(6.5f); // 1.5 units beyond the start size of 5
    HitVisibly();
    const engine::Vec2 offset = s.entity->AdditivePosition();
    // Comparing the larger component gives the same figure for a straight draw such as (1, 0) and
    // a diagonal one such as (1, -1).
    EXPECT_NEAR(std::max(std::abs(offset.x), std::abs(offset.y)), 1.0f / 9.0f, 1e-6f);
}

TEST_F(DamageShakeTest, FollowsTheHealthTheSpiderReportsNowShieldThenHull)
{
    EXPECT_EQ(behaviour.Subscribed(), spider.shield.get());
    spider.shieldAlive = false;
    // The switch is noticed during an update, so a frame must pass before Subscribed is read. The
    // old source must also lose its listener, or shield hits would still shake the camera.
    Frame(0.02f);
    EXPECT_EQ(behaviour.Subscribed(), &spider.hull);
    EXPECT_EQ(spider.shield->OnChanged.Count(), 0u);
    HitVisibly(); // through the hull
    EXPECT_TRUE(behaviour.IsShaking());

    // A shield that is destroyed outright is let go without touching it.
    spider.shieldAlive = true;
    Frame(0.02f);
    EXPECT_EQ(behaviour.Subscribed(), spider.shield.get());
    spider.shield.reset();
    Frame(0.02f);
    EXPECT_EQ(behaviour.Subscribed(), &spider.hull);
}

} // namespace
} // namespace durnhold
