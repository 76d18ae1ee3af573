// Links: stretched between their ends every physics step, gone with an end or with their timer.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/wall/scrap/LinkView.h"

namespace {

// Holds a small scene for links and drives it one physics step at a time. The clock is static and
// shared by the whole test program, so it is reset before each test's first step.
struct LinkRange {
    LinkRange() { engine::Time::Reset(); }
    durnhold::LinkView& MakeLink()
    {
        auto& o = scene.CreateObject("Link");
        o.AddComponent<engine::SpriteRenderer>().SetSize({1.0f, 0.2f});
        return o.AddComponent<durnhold::LinkView>();
    }
    // A frame lasts exactly one fixed step, so the number of calls equals the number of physics
    // steps. EndOfFrame comes last so that objects destroyed during the step are gone when a test
    // looks.
    void Step()
    {
        engine::Time::BeginFrame(engine::Time::FixedDeltaTime);
        scene.Update();
        scene.FixedUpdate();
        scene.LateUpdate();
        scene.EndOfFrame();
    }
    engine::Scene scene{"Links", 3};
};

TEST(LinkView, StretchesFromTheFirstObjectToTheSecondEveryStep)
{
    LinkRange range;
    auto& a = range.scene.CreateObject("A");
    auto& b = range.scene.CreateObject("B");
    a.SetPosition({1.0f, 1.0f});
    b.SetPosition({1.0f, 4.0f});
    durnhold::LinkView& link = range.MakeLink();
    link.Init(&a, &b);
    // From (1, 1) to (1, 4) the link points straight up: 90 degrees and 3 long, placed at the
    // first end.
    range.Step();
    EXPECT_FLOAT_EQ(link.Owner().Position().x, 1.0f);
    EXPECT_FLOAT_EQ(link.Owner().Position().y, 1.0f);
    EXPECT_NEAR(link.Owner().Rotation(), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(link.View()->Size().x, 3.0f);
    EXPECT_FLOAT_EQ(link.View()->Size().y, 0.2f) << "the height stays";

    // Only the end moves and Init is not called again. From (1, 1) to (5, 1) gives 0 degrees and a
    // length of 4.
    b.SetPosition({5.0f, 1.0f});
    range.Step();
    EXPECT_NEAR(link.Owner().Rotation(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(link.View()->Size().x, 4.0f);
}

TEST(LinkView, BetweenFixedPoints)
{
    LinkRange range;
    durnhold::LinkView& link = range.MakeLink();
    link.Init(engine::Vec3{0.0f, 0.0f, 0.0f}, engine::Vec3{-2.0f, 0.0f, 0.0f});
    range.Step();
    // Pointing along negative x may read as 180 or -180 degrees, and both are the same direction,
    // so the sign is dropped.
    EXPECT_NEAR(std::abs(link.Owner().Rotation()), 180.0f, 1e-3f);
    EXPECT_FLOAT_EQ(link.View()->Size().x, 2.0f);
}

TEST(LinkView, ALinkWhoseEndIsDestroyedGoesAtTheNextStep)
{
    LinkRange range;
    auto& a = range.scene.CreateObject("A");
    auto& b = range.scene.CreateObject("B");
    durnhold::LinkView& link = range.MakeLink();
    // The Ref turns false once the link is destroyed, whereas the plain reference would dangle, so
    // only the Ref is read after that.
    engine::Ref<durnhold::LinkView> ref(&link);
    link.Init(&a, &b);
    range.Step();
    ASSERT_TRUE(ref);
    range.scene.Destroy(b);
    range.Step();
    EXPECT_FALSE(ref) << "gone with its end";
}

TEST(LinkView, ATimerOfOneTenthEndsTheLinkOnTheSixthStep)
{
    LinkRange range;
    durnhold::LinkView& link = range.MakeLink();
    engine::Ref<durnhold::LinkView> ref(&link);
    link.Init(engine::Vec3{}, engine::Vec3{1.0f, 0.0f, 0.0f});
    // Time is taken off once per step. Five steps must not bring 0.1 below 0, and the sixth must,
    // so a change to the fixed step length can move this count.
    link.SetDestroyTimer(0.1f);
    for (int step = 1; step <= 5; ++step) {
        range.Step();
        ASSERT_TRUE(ref) << "still there after step " << step;
    }
    range.Step();
    EXPECT_FALSE(ref) << "the timer fell below 0 on the sixth step";
}

} // namespace
