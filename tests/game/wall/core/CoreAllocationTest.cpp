// A frame of pulsing lamps and a parallax zone's running clamp allocates nothing.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/core/background/ParallaxBehaviour.h"
#include "game/wall/core/ResetAllParallaxView.h"
#include "tests/game/wall/core/CoreTestSupport.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/AllocationWindow.h"

namespace {

class CoreAllocationTest : public coretest::CoreFixture {};

TEST_F(CoreAllocationTest, AFrameOfPulsingLampsAndARunningClampAllocatesNothing)
{
    // The token belongs to the class, not to a zone, so it is reset before the zone is built and
    // again at the end. That way this test neither inherits a slide from an earlier test nor
    // leaves one behind for the next.
    durnhold::ResetAllParallaxView::ResetToken();
    engine::SceneObject& cam = scene.CreateObject("Main Camera");
    cam.AddComponent<engine::Camera>().IsMain = true;
    std::vector<durnhold::ParallaxBehaviour*> parallaxes;
    for (int i = 0; i < 4; ++i)
        parallaxes.push_back(&scene.CreateObject("Parallax").AddComponent<durnhold::ParallaxBehaviour>());
    durnhold::CoreView& core = MakeCore(5);
    // Lamps 0, 2 and 4 are granted and 1 and 3 denied, so the measured frame pulses renderers of
    // both kinds.
    for (size_t i = 0; i < core.Lamps().size(); ++i)
        core.Lamps()[i]->SetAccess(i % 2 == 0);
    engine::SceneObject& zoneObject = scene.CreateObject("Zone");
    auto& relay = zoneObject.AddComponent<durnhold::Trigger>();
    scene.CreateObject("Target", &zoneObject).SetPosition({6.0f, 0.0f});
    auto& zone = zoneObject.AddComponent<durnhold::ResetAllParallaxView>();
    zone.TargetPath = "Target";
    zone.Mask = engine::LayerMask{1} << coretest::SpiderLayer;
    zone.SpeedMultiplier = 0.2f; // a slide of 5 s
    RunFrames(2);
    for (auto* parallax : parallaxes)
        parallax->Init();
    engine::SceneObject& spider = scene.CreateObject("Spider");
    spider.SetLayer(coretest::SpiderLayer);
    relay.InvokeEnter(spider.AddComponent<engine::BoxCollider>(engine::Vec2{1.0f, 1.0f}));
    // Thirty frames are 0.5 s of the 5 s slide. Whatever the start of the pulses and the slide
    // allocates has happened by now, while both still run.
    RunFrames(30);
    ASSERT_TRUE(zone.IsSliding());
    ASSERT_TRUE(core.Lamps()[0]->IsPulsing());

    // The window counts from here, so nothing but the one frame and the reading of the count may
    // stand between it and the first check.
    const testsupport::AllocationWindow window;
    RunFrames(1);
    EXPECT_EQ(window.Count(), 0u);
    EXPECT_TRUE(zone.IsSliding());
    durnhold::ResetAllParallaxView::ResetToken();
}

} // namespace
