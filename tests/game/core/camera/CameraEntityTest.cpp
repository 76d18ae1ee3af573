/*
 * Exercises CameraEntity, which keeps a list of camera descriptions sorted by priority and steers
 * one camera toward the last of them. Descriptions are pushed with OnTrigger and popped with
 * OnTriggerEnd, either directly or through the events of a registered trigger. PostInit puts the
 * camera on the current description at once, and each Frame after it advances the movement and the
 * zoom. The last test looks only at the positions that the descriptions compute.
 */
#include "game/core/camera/CameraEntity.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/camera/ICameraTrigger.h"
#include "game/core/camera/PlayerCameraDescription.h"
#include "game/core/camera/SpiderCameraDescription.h"
#include "tests/game/core/camera/CameraFixture.h"

namespace durnhold {
namespace {
using cameratest::CameraScene;
using cameratest::Point;

// Reads the list from bottom to top; the last number belongs to the description in control.
std::vector<int> Priorities(const CameraEntity& e)
{
    std::vector<int> out;
    for (const auto* d : e.CurrentDescriptions())
        out.push_back(d->Priority);
    return out;
}

TEST(CameraEntity, PushesKeepThePriorityOrderAndPopsRestartTheZoomFromThePresentSize)
{
    CameraScene s;
    auto p1 = Point(1, 4), p5 = Point(5, 8), p3 = Point(3, 6);
    s.entity->OnTrigger(p1.get());
    s.entity->OnTrigger(p5.get());
    s.entity->OnTrigger(p3.get());
    // 3 was pushed last but is sorted in below 5, so the current description does not change.
    EXPECT_EQ(Priorities(*s.entity), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(s.entity->CurrentDescription(), p5.get());

    s.entity->PostInit();
    // Set by hand to a size that no description has, so the zoom after the pop can be seen to
    // start from the camera and not from the 8 of the popped entry.
    s.camera->SetOrthographicSize(7.0f);
    s.entity->OnTriggerEnd(p5.get());
    EXPECT_EQ(s.entity->CurrentDescription(), p3.get());
    EXPECT_FLOAT_EQ(s.entity->SizeT(), 0.0f);
    s.Frame(0.5f); // zoom from 7 toward 6 starts exactly at 7
    // The frame applies the zoom progress first and advances it afterwards: this one still uses 0,
    // the next uses 0.5 and gives 7 + (6 - 7) * 0.5 = 6.5.
    EXPECT_FLOAT_EQ(s.camera->OrthographicSize(), 7.0f);
    s.Frame(0.5f);
    EXPECT_FLOAT_EQ(s.camera->OrthographicSize(), 6.5f);

    // Pushing the current one again and popping one that is not listed change nothing.
    s.entity->OnTrigger(p3.get());
    s.entity->OnTriggerEnd(p5.get());
    EXPECT_EQ(Priorities(*s.entity), (std::vector<int>{1, 3}));
}

TEST(CameraEntity, EqualPriorityGoesOnTopWithoutAZoomResetAndSizeZeroKeepsTheSizeBelow)
{
    CameraScene s;
    auto base = Point(2, 6), same = Point(2, 10), keep = Point(9, 0);
    s.entity->OnTrigger(base.get());
    s.entity->PostInit();
    s.Frame(0.5f);
    const float sizeT = s.entity->SizeT();
    s.entity->OnTrigger(same.get());
    EXPECT_EQ(s.entity->CurrentDescription(), same.get());
    // A push of equal priority changes the current description but leaves the zoom progress alone;
    // only the goal is new.
    EXPECT_FLOAT_EQ(s.entity->SizeT(), sizeT);
    s.Frame(0.1f); // SizeT passed 1 already: the camera jumps to the new size
    EXPECT_FLOAT_EQ(s.camera->OrthographicSize(), 10.0f);

    s.entity->OnTrigger(keep.get()); // size 0: the entry below's size stays the goal
    // Two seconds of frames, enough for a zoom toward a wrong goal to show.
    for (int i = 0; i < 20; ++i)
        s.Frame(0.1f);
    EXPECT_FLOAT_EQ(s.camera->OrthographicSize(), 10.0f);
}

TEST(CameraEntity, ASizeOfZeroNeverReachesTheProjectionAndNothingBelowKeepsThePresentSize)
{
    CameraScene s;
    auto zero = Point(1, 0);
    s.entity->OnTrigger(zero.get());
    s.entity->PostInit(); // sets the current entry's own size: 0 is refused by the camera
    // 5 is the size the camera had before; there is no entry below to take another one from.
    EXPECT_FLOAT_EQ(s.camera->OrthographicSize(), 5.0f);
    s.Frame();
    EXPECT_FLOAT_EQ(s.camera->OrthographicSize(), 5.0f);
}

TEST(CameraEntity, FollowsAndZoomsWhileTheGameIsPaused)
{
    CameraScene s;
    cameratest::FakeHero hero;
    hero.position = engine::Vec2{0.0f, 0.0f};
    PlayerCameraDescription follow;
    follow.Inject(&hero);
    follow.Size = 8;
    follow.ChangeCameraSizeSpeed = 1.0f;
    follow.ChangeCameraDataSpeed = 5.0f;
    follow.Offset = {0.0f, 1.0f};
    s.entity->OnTrigger(&follow);
    s.entity->PostInit();
    // PostInit places the camera at hero plus offset directly, without easing.
    EXPECT_EQ(s.camera->Position(), (engine::Vec2{0.0f, 1.0f}));
    engine::Time::SetTimeScale(0.0f);
    hero.position = engine::Vec2{10.0f, 0.0f};
    for (int i = 0; i < 60; ++i)
        s.Frame(1.0f / 60.0f);
    // Scaled time stood still, so the movement checked below can only have come from unscaled
    // time.
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.0f);
    // One second of real time at speed 5 brings the camera most of the way. The upper bound after
    // it makes sure that it does not overshoot the hero.
    EXPECT_GT(s.camera->Position().x, 9.0f);
    EXPECT_LE(s.camera->Position().x, 10.0f);

    // A zoom runs on unscaled time too.
    PlayerCameraDescription wide;
    wide.Inject(&hero);
    wide.Size = 12;
    // Puts this description above the first, so its size of 12 becomes the goal.
    wide.Priority = 4;
    wide.ChangeCameraDataSpeed = 5.0f;
    s.entity->OnTrigger(&wide);
    for (int i = 0; i < 70; ++i)
        s.Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(s.camera->OrthographicSize(), 12.0f);
}

TEST(CameraEntity, ASpeedOfZeroSnapsAndOnlyOneMoveRunsAtATime)
{
    CameraScene s;
    auto still = Point(1, 5, {4.0f, 2.0f}, 0.0f);
    s.entity->OnTrigger(still.get());
    s.entity->PostInit();
    // The position is asked for again on every tick, so a changed description takes effect on the
    // next frame without another push.
    still->CameraLocalPosition = {8.0f, -1.0f};
    s.Frame();
    EXPECT_EQ(s.camera->Position(), (engine::Vec2{8.0f, -1.0f}));
    EXPECT_FALSE(s.entity->IsMoving());

    // A moving description: every far tick replaces the move, and a move ends by itself after 1/speed s.
    auto moving = Point(2, 5, {0.0f, 0.0f}, 2.0f);
    s.entity->OnTrigger(moving.get());
    s.Frame();
    EXPECT_TRUE(s.entity->IsMoving());
    s.entity->AddMove(1.0f, {100.0f, 100.0f});
    s.entity->AddMove(1.0f, {0.0f, 0.0f});
    // One cancel is enough after two AddMove calls, because the second move replaced the first
    // instead of queueing behind it.
    s.entity->CancelMove();
    EXPECT_FALSE(s.entity->IsMoving());
}

TEST(CameraEntity, APopAfterTheCameraIsGoneLeavesTheListAndTheShakeOffsetMovesTheCamera)
{
    CameraScene s;
    auto a = Point(1, 5, {0.0f, 0.0f}, 1.0f);
    s.entity->OnTrigger(a.get());
    s.entity->PostInit();
    a->StoppingDistance = 0.5f;
    // Shifts the target by 0.3, which is less than the stopping distance of 0.5. The camera has to
    // follow all the same, or a small shake would be swallowed.
    s.entity->SetAdditivePosition({0.3f, 0.0f});
    s.Frame(0.1f); // within the stopping distance: a fast move toward the offset target
    s.Frame(0.1f);
    EXPECT_GT(s.camera->Position().x, 0.0f);

    s.scene.Destroy(s.camera->Owner());
    s.scene.EndOfFrame();
    s.entity->OnTriggerEnd(a.get());
    // Without a camera the pop returns early and the entry stays in the list.
    EXPECT_EQ(s.entity->CurrentDescriptions().size(), 1u);
    s.Frame(); // and ticks do nothing
}

TEST(CameraEntity, TriggersPushAndPopThroughTheirEventsUntilDeinit)
{
    // A trigger reduced to its two events, which the test raises by hand.
    struct Source : ICameraTrigger {
        engine::Event<CameraDescriptionBase*> start, end;
        engine::Event<CameraDescriptionBase*>& OnTriggerStart() override { return start; }
        engine::Event<CameraDescriptionBase*>& OnTriggerEnd() override { return end; }
    } source;
    CameraScene s;
    auto d = Point(1);
    s.entity->AddTrigger(&source);
    source.start.Raise(d.get());
    EXPECT_EQ(s.entity->CurrentDescription(), d.get());
    source.end.Raise(d.get());
    EXPECT_EQ(s.entity->CurrentDescription(), nullptr);
    bool called = false;
    s.entity->Deinit([&] { called = true; });
    // The callback has already run when Deinit returns.
    EXPECT_TRUE(called);
    // Deinit took the entity's handler off the event, so raising it would no longer push anything.
    EXPECT_EQ(source.start.Count(), 0u);
    EXPECT_EQ(s.entity->Views().size(), 1u); // the list itself is kept
    // Removing a trigger still works after Deinit, when its handlers are already gone.
    s.entity->RemoveTrigger(&source);
    EXPECT_TRUE(s.entity->Views().empty());
}

TEST(CameraDescriptions, PositionsOfTheHeroTheSpiderAndAPoint)
{
    cameratest::FakeHero hero;
    PlayerCameraDescription player;
    player.Offset = {1.0f, 2.0f};
    EXPECT_EQ(player.CameraPosition(), (engine::Vec2{1.0f, 2.0f})); // no hero service
    player.Inject(&hero);
    // An injected service without a hero position gives the offset alone, the same as no service
    // at all.
    EXPECT_EQ(player.CameraPosition(), (engine::Vec2{1.0f, 2.0f})); // no hero yet
    hero.position = engine::Vec2{5.0f, 5.0f};
    EXPECT_EQ(player.CameraPosition(), (engine::Vec2{6.0f, 7.0f}));

    cameratest::FakeSpider spider;
    spider.position = {-3.0f, 4.0f};
    SpiderCameraDescription machine;
    machine.Inject(&spider);
    machine.Offset = {0.0f, 3.0f};
    EXPECT_EQ(machine.CameraPosition(), (engine::Vec2{-3.0f, 7.0f}));

    engine::Scene scene("Game", 3);
    engine::SceneObject& hub = scene.CreateObject("Hub");
    hub.SetPosition({10.0f, 0.0f});
    PointCameraDescription point;
    point.CameraLocalPosition = {0.0f, 1.0f};
    EXPECT_EQ(point.CameraPosition(), (engine::Vec2{0.0f, 1.0f}));
    point.SetHubPoint(&hub);
    // With a hub the local position is added to the hub's: (10, 0) + (0, 1). Without one it is
    // used as the world position.
    EXPECT_EQ(point.CameraPosition(), (engine::Vec2{10.0f, 1.0f}));
}

} // namespace
} // namespace durnhold
