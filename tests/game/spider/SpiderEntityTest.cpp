// The Spider service in a run of the whole game, headless: its statuses and refusals, walking, docking from
// near and far and when blocked, the docking drill, the hero getting out and in, and the sequences that end
// at their bound when their animation never reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/audio/IWaveNotifier.h"
#include "game/core/health/IContactHealthReceiverHandler.h"
#include "game/hero/InputMovingSound.h"
#include "game/input/interfaces/IMovementInput.h"
#include "game/core/time/TimeEntity.h"
#include "game/enemies/FoeEntity.h"
#include "game/hero/PlayerDescription.h"
#include "game/hero/talents/ParamData.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/spider/machine/HookView.h"
#include "engine/templates/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "game/spider/machine/IBossSpawnNotifier.h"
#include "game/spider/machine/SpiderDescription.h"
#include "game/spider/turrets/TurretEntity.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "game/units/UnitDescription.h"
#include "game/units/UnitViewCollider.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderCameraState.h"
#include "game/spider/machine/SpiderDamageView.h"
#include "game/units/health/HealthEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/units/UnitEntity.h"
#include "game/units/UnitView.h"
#include "engine/physics/Collider.h"
#include "game/spider/machine/SpiderDrillEntity.h"
#include "game/spider/machine/SpiderDrillView.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/metadata/WorldMetadata.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold {
namespace {

// Brings up a whole game and a run for each test, so statuses, positions and log counts start
// afresh. A test steps time itself through game->Frames or Within; between those calls nothing
// advances, which is why two calls in a row count as one frame.
class SpiderEntityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Seeded: the blocks behind the entrance hold loot, the same every time.
        game = std::make_unique<testsupport::HeadlessGame>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content",
                                                           [](engine::AppOptions& options) { options.seed = 4; });
        run = game->StartRun();
        ASSERT_NE(run, nullptr) << "the run came up";
        spider = &run->Context()->Resolve<SpiderEntity>();
        world = &run->Context()->Resolve<WorldEntity>();
        ASSERT_NE(spider->Spider(), nullptr);
        ASSERT_NE(world->CurrentBranch(), nullptr);
        // One frame lets the scene update once before a test looks at it.
        game->Frames(1);
    }
    float EntranceY() const { return world->CurrentBranch()->EnterPosition().y; }
    // Steps the game until the condition holds and returns false when the time runs out. The
    // seconds are turned into whole frames with one added, so that cutting off the fraction does
    // not shorten the wait.
    bool Within(double seconds, const std::function<bool()>& done)
    {
        return game->RunUntil(done, static_cast<int>(seconds / testsupport::HeadlessGame::FrameTime) + 1);
    }
    // Starts docking and waits for its end state. A refused or failed docking does not reach
    // Immobilized and comes back as false after 5 s, so callers wrap this in ASSERT_TRUE.
    bool DockAndWait()
    {
        spider->Docking();
        return Within(5.0, [&] { return spider->CurrentStatus() == SpiderStatus::Immobilized; });
    }

    // Declared before the game, so it is built first and destroyed last: it also hears what the
    // run logs while coming up, which the counts of the start messages rely on.
    engine::ScopedCapture log;
    std::unique_ptr<testsupport::HeadlessGame> game;
    // The three raw pointers own nothing: the run comes from the game, the two services from the
    // run's context. They are of use only while the game lives.
    engine::Scene* run = nullptr;
    SpiderEntity* spider = nullptr;
    WorldEntity* world = nullptr;
};

TEST_F(SpiderEntityTest, TheRunComesUpMobilizedWithTheHeroSeatedAndWithinDockingRange)
{
    EXPECT_EQ(spider->CurrentStatus(), SpiderStatus::CanDocking) << "5 below the entrance, the range is 2 x 5";
    EXPECT_TRUE(spider->IsPlayerAttached());
    EXPECT_TRUE(spider->IsCanChangingAttachingState());
    EXPECT_NEAR(spider->Position().y, EntranceY() - 5.0f, 1e-4f);
    // Seating the hero at the start goes through the same attach code and logs once. Later tests
    // that count these messages have to reckon with that first one.
    EXPECT_EQ(log->Count("Player Attach"), 1u);
    EXPECT_EQ(log->Count("End attach"), 1u);
    EXPECT_EQ(log->Count("Undocking"), 1u);
}

TEST_F(SpiderEntityTest, OperationsThatDoNotApplyToTheStatusAreRefused)
{
    int changes = 0;
    // The subscription lasts as long as this variable, so it has to stay in scope for the counter
    // to go on counting.
    auto counted = spider->OnChangeStatus().AddScoped([&](SpiderStatus) { ++changes; });
    spider->SetCurrentStatus(spider->CurrentStatus());
    EXPECT_EQ(changes, 0) << "an equal status raises nothing";

    struct Case {
        const char* name;
        std::function<void()> call;
    };
    const Case mobile[] = {
        {"undock while mobilized", [&] { spider->Undocking(); }},
        {"detach while mobilized", [&] { spider->DeattachPlayer(); }},
        {"attach while seated", [&] { spider->AttachPlayer(); }},
    };
    for (const Case& c : mobile) {
        SCOPED_TRACE(c.name);
        c.call();
        game->Frames(2);
        EXPECT_EQ(spider->CurrentStatus(), SpiderStatus::CanDocking);
        EXPECT_TRUE(spider->IsPlayerAttached());
    }
    ASSERT_TRUE(DockAndWait());
    // Docking itself changed the status, so the count starts again from here; the refused calls
    // below must leave it at 0.
    changes = 0;
    const Case docked[] = {
        {"dock while docked", [&] { spider->Docking(); }},
        {"move while docked", [&] { spider->Move(1.0f); }},
        {"attach while seated", [&] { spider->AttachPlayer(); }},
    };
    const float y = spider->Position().y;
    for (const Case& c : docked) {
        SCOPED_TRACE(c.name);
        c.call();
        // The machine gets 15 frames after each call, so a move or a docking that was wrongly
        // accepted would have time to show in the height.
        game->Frames(15);
        EXPECT_EQ(spider->CurrentStatus(), SpiderStatus::Immobilized);
        EXPECT_FLOAT_EQ(spider->Position().y, y);
    }
    EXPECT_EQ(changes, 0);
    // The one message is from DockAndWait: the refused second call does not get as far as logging.
    EXPECT_EQ(log->Count("Docking"), 1u);
}

TEST_F(SpiderEntityTest, MovesAreClampedAndDroppedWhileShopping)
{
    struct Case {
        float move;
        bool shopping;
        float direction; // expected afterwards
    };
    // The rows build on one another, as the direction carries over. The fourth asks for 1 while
    // shopping and is dropped, so the 0.5 of the third is still there. Reordering the table
    // changes what it expects.
    const Case cases[] = {{3.0f, false, 1.0f}, {-7.5f, false, -1.0f}, {0.5f, false, 0.5f}, {1.0f, true, 0.5f}, {0.0f, false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        spider->IsShopping = c.shopping;
        spider->Move(c.move);
        EXPECT_FLOAT_EQ(spider->MoveDirection(), c.direction);
    }
    spider->IsShopping = false;
}

TEST_F(SpiderEntityTest, AStepWalksOnWhenTheControlIsReleasedAndTheNextOneGoesWhereItIsHeld)
{
    const float start = spider->Position().y;
    // One frame with the control held is enough to begin a step; the release then arrives in the
    // middle of it.
    spider->Move(1.0f);
    game->Frames(1);
    spider->Move(0.0f); // released at once: the step still ends its animation, moving at its speed
    game->Frames(15);
    const float afterStep = spider->Position().y;
    EXPECT_GT(afterStep, start + 0.5f);
    EXPECT_FALSE(spider->Spider()->IsMoving) << "standing once the walking state was left";
    // The height must stay the same over five more frames, which tells a finished step from a slow
    // one.
    game->Frames(5);
    EXPECT_FLOAT_EQ(spider->Position().y, afterStep);
    // Held down: the next steps go down.
    auto& input = engine::input::InputSystem::Main();
    // The input system is shared, and its keyboard may exist already; a second one is not added.
    if (!input.FirstDevice(engine::input::DeviceLayout::Keyboard))
        input.AddDevice(engine::input::DeviceLayout::Keyboard, "Scripted Keyboard");
    const auto down = engine::input::InputControlPath::Parse("<Keyboard>/s");
    ASSERT_TRUE(down);
    // A queued value stays in force until another is queued, so the key counts as held for the
    // following 25 frames and is let go by the 0 after them.
    input.QueueValue(*down, {1.0f, 0.0f});
    game->Frames(25);
    input.QueueValue(*down, {0.0f, 0.0f});
    // Time for the last step to walk to its end after the release, as above; only then does the
    // machine count as standing.
    game->Frames(20);
    EXPECT_LT(spider->Position().y, afterStep - 1.0f);
    EXPECT_FALSE(spider->Spider()->IsMoving);
}

TEST_F(SpiderEntityTest, DockingReachesTheEntrancesHeightFromNearFromBelowAndAfterAnOvershoot)
{
    struct Case {
        const char* name;
        float offset; // from the entrance's height
    };
    // The offsets lead to three ways of arriving: 0.05 above is close enough to settle at once,
    // from 0.4 below a single step would carry the machine past the height, and 5 below takes a
    // walk of several steps. All three have to end exactly on the entrance's height.
    const Case cases[] = {{"within the instant range", 0.05f}, {"a step passes it", -0.4f}, {"from the spawn", -5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second row on the machine is still docked by the row before, and docking anew
        // is refused in that status. It is undocked first, and the test waits until CanDocking is
        // back.
        if (spider->CurrentStatus() == SpiderStatus::Immobilized) {
            spider->Undocking();
            ASSERT_TRUE(Within(3.0, [&] { return spider->CurrentStatus() == SpiderStatus::CanDocking; }));
        }
        spider->SetPosition({spider->Position().x, EntranceY() + c.offset});
        game->Frames(1);
        ASSERT_TRUE(DockAndWait());
        EXPECT_FLOAT_EQ(spider->Position().y, EntranceY());
    }
    EXPECT_EQ(log->Count("Docking Failed"), 0u);
}

TEST_F(SpiderEntityTest, AnObstacleOnTheEnemyLayersMakesTheApproachFail)
{
    engine::SceneObject& obstacle = run->CreateObject("Obstacle");
    // The layer makes the box an obstacle to the approach. It hangs 2 above the machine, and the
    // entrance is 5 above, so it lies across the way.
    obstacle.SetLayer(10);
    obstacle.AddComponent<engine::BoxCollider>(engine::Vec2{3.0f, 0.5f});
    obstacle.SetPosition({spider->Position().x, spider->Position().y + 2.0f});
    game->Frames(2);
    spider->Docking();
    // A failed approach gives the status back as Mobilized, not as Immobilized, and this is what
    // tells it from a success.
    ASSERT_TRUE(Within(3.0, [&] { return spider->CurrentStatus() == SpiderStatus::Mobilized; }));
    EXPECT_EQ(log->Count("Docking Failed"), 1u);
    // The start is 5 below the entrance and the obstacle 3 below, so a machine that was stopped is
    // still well over 1 short of it.
    EXPECT_LT(spider->Position().y, EntranceY() - 1.0f) << "it never got there";
}

TEST_F(SpiderEntityTest, TheDrillCutsACellATenthOfASecondAndReportsTheCaveAfterItsLastWait)
{
    DungeonBranchEntity* branch = world->CurrentBranch();
    const engine::Vec3Int enter = branch->GetCellPosition({branch->EnterPosition().x, branch->EnterPosition().y, 0.0f});
    std::shared_ptr<BlockEntity> block;
    // Drilling starts from a closed entrance; were this cell open already, the drill would find
    // nothing and would not report, as the last part of this test shows.
    ASSERT_TRUE(branch->TryGetBlock(enter, block, false)) << "the entrance stands closed";
    SpiderDrillView* view = spider->Spider()->DrillView();
    ASSERT_NE(view, nullptr);
    // Three cells in 0.3 s make 0.1 s a cell, the unit behind the times expected below.
    SpiderDrillEntity drill(*world, 3, 0.3f, view);
    game->Frames(1);
    const std::size_t looseBefore = world->LevelResources().size();

    // A negative time means not yet seen. The first frame in which a cell is missing fills its
    // entry, and the check on below 0 keeps later frames from overwriting it.
    double opened = -1.0;
    double cut[3] = {-1.0, -1.0, -1.0};
    auto task = drill.Drill({1, 0, 0}, [&] { opened = engine::Time::RealTime(); });
    const double start = engine::Time::RealTime();
    // Polls the branch after each frame, as the drill reports just its end. A time taken this way
    // can be late by up to a frame, hence the margins of 0.021 on the differences.
    ASSERT_TRUE(Within(2.0, [&] {
        for (int i = 0; i < 3; ++i) {
            std::shared_ptr<BlockEntity> b;
            if (cut[i] < 0.0 && !branch->TryGetBlock({enter.x + i, enter.y, enter.z}, b, false))
                cut[i] = engine::Time::RealTime();
        }
        return opened >= 0.0;
    }));
    for (int i = 0; i < 3; ++i)
        ASSERT_GE(cut[i], 0.0) << "cell " << i << " was cut";
    EXPECT_NEAR(cut[1] - cut[0], 0.1, 0.021);
    EXPECT_NEAR(cut[2] - cut[1], 0.1, 0.021);
    EXPECT_NEAR(opened - cut[2], 0.2, 0.021) << "the wait after the last cell and the final one";
    EXPECT_GT(cut[0], start);
    // The report comes before the drill has vanished: at this point it has begun to disable but
    // still has its full size.
    EXPECT_EQ(view->CurrentState, SpiderDrillView::State::Disabling);
    EXPECT_EQ(branch->Metadata()->Blocks.At(0, branch->Metadata()->EnterHeight), 9);
    EXPECT_GT(world->LevelResources().size(), looseBefore) << "the blocks' loot joins the loose loot";
    // It shrinks a cell at a time over the drilling time, then plays its disappearing state (0.1 s).
    EXPECT_FLOAT_EQ(view->Size(), 3.0f);
    double shrunk[2] = {-1.0, -1.0};
    double gone = -1.0;
    // Watches the size fall to 2 and then to 1, the thresholds being 2 - i. With 0.1 s a cell
    // these are due 0.1 and 0.2 s after the report, and the full 0.3 s plus 0.1 s of disappearing
    // put the end at 0.4 s.
    ASSERT_TRUE(Within(1.0, [&] {
        for (int i = 0; i < 2; ++i)
            if (shrunk[i] < 0.0 && view->Size() <= 2.0f - static_cast<float>(i))
                shrunk[i] = engine::Time::RealTime();
        if (view->CurrentState == SpiderDrillView::State::Disabled)
            gone = engine::Time::RealTime();
        return gone >= 0.0;
    })) << "shrunk and gone";
    EXPECT_NEAR(shrunk[0] - opened, 0.1, 0.021);
    EXPECT_NEAR(shrunk[1] - opened, 0.2, 0.021);
    // Two waits follow one another here and each can end a frame late, so the margin is twice as
    // wide.
    EXPECT_NEAR(gone - opened, 0.3 + 0.1, 0.041);

    // The entrance is open now: no ray, no report.
    bool again = false;
    auto second = drill.Drill({1, 0, 0}, [&] { again = true; });
    // Longer than a whole drilling of these three cells takes, so a late report would still be
    // caught.
    game->Frames(40);
    EXPECT_FALSE(again);
    EXPECT_EQ(view->CurrentState, SpiderDrillView::State::Disabled);
}

TEST_F(SpiderEntityTest, ADrillCountBelowOneStillWorksOneCellAndANegativeTimeCountsAsNone)
{
    struct Case {
        int blocks;
        float time;
        int expectedBlocks;
        float expectedTime;
    };
    // The count is raised to at least 1 and the time to at least 0: 0 cells and -4 cells both
    // become 1, and -1 s becomes 0 s. No view is passed, as the two getters can be read without
    // one.
    const Case cases[] = {{3, 0.3f, 3, 0.3f}, {0, 0.1f, 1, 0.1f}, {-4, -1.0f, 1, 0.0f}};
    for (const Case& c : cases) {
        SpiderDrillEntity drill(*world, c.blocks, c.time, nullptr);
        EXPECT_EQ(drill.BlocksCount(), c.expectedBlocks);
        EXPECT_FLOAT_EQ(drill.TimeForDrilling(), c.expectedTime);
    }
}

TEST_F(SpiderEntityTest, TheHeroGetsOutAndBackInAndBothOnOneFrameActOnce)
{
    ASSERT_TRUE(DockAndWait());
    // As the phone's attach button does: both handlers on one frame.
    spider->DeattachPlayer();
    // The detach above has already taken the lock, so this call is refused. Without that the hero
    // would be seated again in the same breath.
    spider->AttachPlayer();
    // Both conditions are needed: the seat changes hands during the sequence, but the next
    // operation is accepted only once the lock has been given back.
    ASSERT_TRUE(Within(2.0, [&] { return !spider->IsPlayerAttached() && spider->IsCanChangingAttachingState(); }));
    // The hero steps out inside the machine's zone, so the status is the waiting one for a hero
    // who is still in it, not plain Waiting.
    EXPECT_EQ(spider->CurrentStatus(), SpiderStatus::WaitingInSpider);
    EXPECT_EQ(log->Count("Player Deattach"), 1u);
    EXPECT_EQ(log->Count("End attached"), 1u);
    EXPECT_EQ(log->Count("Player Attach"), 1u) << "only the silent one at the start";

    // The same pair in the opposite order: now the attach wins and the detach is refused, so the
    // detach count stays at 1.
    spider->AttachPlayer();
    spider->DeattachPlayer();
    ASSERT_TRUE(Within(2.0, [&] { return spider->IsPlayerAttached() && spider->IsCanChangingAttachingState(); }));
    EXPECT_EQ(spider->CurrentStatus(), SpiderStatus::Immobilized);
    EXPECT_EQ(log->Count("Player Attach"), 2u);
    EXPECT_EQ(log->Count("End attach"), 2u);
    EXPECT_EQ(log->Count("Player Deattach"), 1u);
    EXPECT_EQ(log->Count("[Spider] The attach sequence did not end in time; it ends now"), 0u);
}

TEST_F(SpiderEntityTest, SequencesWhoseAnimationNeverEndsEndOnceAtTheirBound)
{
    ASSERT_TRUE(DockAndWait());
    // Animators that never leave their states: each sequence ends at its bound, once, with a warning.
    spider->Spider()->Animator()->SetEnabled(false);
    // The docking part has an animator of its own; undocking, the last row, needs both held still.
    spider->Spider()->DockingAnimator()->SetEnabled(false);
    struct Case {
        const char* sequence;
        std::function<void()> start;
        std::function<bool()> ended;
        double bound; // s of game time: the state's length plus the margin
    };
    // The order matters: the hero has to be out before he can attach and seated again before the
    // undocking, so each row leaves the status that the next one starts from. The bound is the
    // length of the animation state, 0.4 or 0.5 s, plus the common margin.
    const Case cases[] = {
        {"detach", [&] { spider->DeattachPlayer(); }, [&] { return !spider->IsPlayerAttached(); }, 0.4 + Spider::SequenceMargin},
        {"attach", [&] { spider->AttachPlayer(); }, [&] { return spider->IsPlayerAttached(); }, 0.4 + Spider::SequenceMargin},
        {"undock", [&] { spider->Undocking(); }, [&] { return spider->CurrentStatus() == SpiderStatus::CanDocking; },
         0.5 + Spider::SequenceMargin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        const double begin = engine::Time::TimeSinceStart();
        c.start();
        // Waits a second beyond the bound, so that a late end is reported by the comparison below
        // with its actual time and not just as a timeout.
        ASSERT_TRUE(Within(c.bound + 1.0, c.ended));
        EXPECT_NEAR(engine::Time::TimeSinceStart() - begin, c.bound, 0.05);
        EXPECT_TRUE(spider->IsCanChangingAttachingState()) << "the lock is given back";
        // Exactly one warning for the sequence: none would mean that it ended on its own, two that
        // the bound fired again.
        EXPECT_EQ(log->Count(std::string("[Spider] The ") + c.sequence + " sequence did not end in time; it ends now"), 1u);
    }
    // Reaching a bound is logged as something less than an error.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

TEST_F(SpiderEntityTest, TheCameraStatePicksTheDescriptionOfTheStatusByDayOrNightAndKeepsItForAMissingOne)
{
    // These live on the test's stack while the state keeps pointers to them, so the state has to
    // be destroyed before the test returns. The mobilized day description is left out on purpose.
    SpiderCameraDescription mobilizedNight, waitingDay, dockingDay;
    engine::SceneObject& object = run->CreateObject("CameraState");
    auto& state = object.AddComponent<SpiderCameraState>();
    state.MobilizedBattleSpiderState = &mobilizedNight;
    state.WaitingSpiderState = &waitingDay;
    state.DockingSpiderState = &dockingDay;
    std::vector<CameraDescriptionBase*> started, ended;
    // Subscribed before Inject, because the first start is raised during it.
    auto onStart = state.OnTriggerStart().AddScoped([&](CameraDescriptionBase* d) { started.push_back(d); });
    auto onEnd = state.OnTriggerEnd().AddScoped([&](CameraDescriptionBase* d) { ended.push_back(d); });
    state.Inject(nullptr, spider, nullptr, nullptr);
    EXPECT_EQ(mobilizedNight.Spider, static_cast<ISpiderCameraTarget*>(spider)) << "the descriptions frame this machine";
    EXPECT_EQ(state.CurrentCameraDescription(), nullptr);

    using Time = SpiderCameraState::TimeState;
    struct Case {
        SpiderStatus status;
        Time time;
        CameraDescriptionBase* expected;
    };
    // The expected description follows from a code, the time's value plus the status's: 100 for
    // day or 200 for night, plus 1 for waiting, 3 for mobilized, 4 for docking or 6 for waiting in
    // the machine. A code without a description keeps the current one, so the third row depends on
    // the second.
    const Case cases[] = {
        {SpiderStatus::CanDocking, Time::Night, &mobilizedNight}, // 203, as mobilized
        {SpiderStatus::Waiting, Time::Day, &waitingDay},          // 101
        {SpiderStatus::WaitingInSpider, Time::Day, &waitingDay},  // 106 has none: kept
        {SpiderStatus::Docking, Time::Day, &dockingDay},          // 104
    };
    for (const Case& c : cases) {
        // Prints the sum of status and time, so a failure names the code that was looked up.
        SCOPED_TRACE(static_cast<int>(c.status) + static_cast<int>(c.time));
        state.SetState(c.status, c.time);
        EXPECT_EQ(state.CurrentCameraDescription(), c.expected);
    }
    // The kept description in the third row raises no event, so four rows make three starts, after
    // the empty one from Inject.
    EXPECT_EQ(started, (std::vector<CameraDescriptionBase*>{nullptr, &mobilizedNight, &waitingDay, &dockingDay}))
        << "the mobilized day description is missing here, so the first start carries none";
    // The empty first description is not reported as ended, and the docking one is still running,
    // so two ends are left.
    EXPECT_EQ(ended, (std::vector<CameraDescriptionBase*>{&mobilizedNight, &waitingDay}));
    run->Destroy(object);
    // Gives the destruction a frame to take effect before the pointer is checked.
    game->Frames(1);
    EXPECT_EQ(mobilizedNight.Spider, nullptr) << "let go with the state";
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

TEST_F(SpiderEntityTest, DamageDecorationsShowBelowTheirPercentageAndGoWithTheHull)
{
    engine::SceneObject& object = run->CreateObject("Decorated");
    // The children exist before the component starts, as it looks its decorations up by name.
    run->CreateObject("Half", &object);
    run->CreateObject("Third", &object);
    auto& view = object.AddComponent<SpiderDamageView>();
    // A decoration shows while the hull's share lies below its number: 40 of 100 lights the one at
    // 50 but not the one at 30, and 20 of 100 lights both.
    view.DamageEffects = {{50.0f, {"Half"}}, {30.0f, {"Third"}}};
    game->Frames(1);
    EXPECT_FALSE(object.FindChild("Half")->ActiveSelf()) << "hidden when it starts";
    HealthEntity hull(100.0f, 100.0f);
    // Ties the view to a hull; after this the changes of health alone switch the decorations,
    // without a frame in between.
    view.Init(hull);
    hull.Set(40.0f, nullptr);
    EXPECT_TRUE(object.FindChild("Half")->ActiveSelf()) << "40 of 100 is below 50 %";
    EXPECT_FALSE(object.FindChild("Third")->ActiveSelf());
    hull.Set(20.0f, nullptr);
    EXPECT_TRUE(object.FindChild("Third")->ActiveSelf());
    HealthChangeContext kill;
    // At death the share is 0 and below both numbers, so the decorations have to be switched off
    // by a rule of their own.
    hull.Kill(kill);
    EXPECT_FALSE(object.FindChild("Half")->ActiveSelf()) << "none once the hull is destroyed";
    EXPECT_FALSE(object.FindChild("Third")->ActiveSelf());

    // A hull without a maximum shows nothing, and nothing divides by it.
    HealthEntity empty(0.0f, 0.0f);
    auto& other = run->CreateObject("Empty").AddComponent<SpiderDamageView>();
    run->CreateObject("Half", &other.Owner());
    other.DamageEffects = {{50.0f, {"Half"}}};
    other.Init(empty);
    other.Refresh();
    EXPECT_FALSE(other.Owner().FindChild("Half")->ActiveSelf());

    // The machine's own view follows its hull.
    spider->HealthInternal().Set(40.0f, nullptr);
    engine::SceneObject& machine = spider->Spider()->Owner();
    EXPECT_TRUE(machine.FindChild("Damage/Smoke")->ActiveSelf());
    EXPECT_FALSE(machine.FindChild("Damage/Sparks")->ActiveSelf());
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

TEST_F(SpiderEntityTest, TheBlockingRuleStopsTheMachineForWhatItCannotCrush)
{
    engine::SceneObject& rock = run->CreateObject("Rock");
    auto& rockCollider = rock.AddComponent<engine::BoxCollider>();
    // The blocking rule is tried with a real unit that has no size class, and the hero is at hand.
    // The cast is needed for View(), which leads to his collider.
    auto* hero = dynamic_cast<UnitEntity*>(run->Context()->Resolve<PlayerEntity>().HeroEntity());
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->View(), nullptr);
    auto* heroCollider = hero->View()->Owner().GetComponent<engine::Collider>();
    ASSERT_NE(heroCollider, nullptr);
    const float heroHealth = hero->Health()->Current();

    struct Case {
        const char* name;
        float stepDamage;
        std::vector<engine::Collider*> hit;
        bool blocked;
    };
    // Without step damage a single hit of whatever kind blocks. With it, a collider that belongs
    // to no unit still blocks, while a unit without a size class lets the machine pass. In the
    // last row the rock decides, and the doubled collider shows that one unit may turn up twice in
    // a list of hits.
    const Case cases[] = {
        {"nothing in the way", 0.0f, {}, false},
        {"anything without a step bonus", 0.0f, {heroCollider}, true},
        {"a collider that is no unit", 5.0f, {&rockCollider}, true},
        {"a unit of no size class", 5.0f, {heroCollider}, false},
        {"a unit hit twice and a rock", 5.0f, {heroCollider, heroCollider, &rockCollider}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spider->StepDamage = c.stepDamage;
        // The hits are made by hand with nothing but the collider filled in, so the rule is tested
        // without moving the machine.
        std::vector<engine::RaycastHit> hits;
        for (engine::Collider* collider : c.hit) {
            engine::RaycastHit hit;
            hit.collider = collider;
            hits.push_back(hit);
        }
        // These rows give the same answer in the frame's test and at a step's end; the difference
        // between the two shows with sized enemies.
        for (bool isStep : {false, true})
            EXPECT_EQ(spider->OnBlockedMovingSpider(hits, isStep), c.blocked);
    }
    EXPECT_FLOAT_EQ(hero->Health()->Current(), heroHealth) << "only enemies of the two size classes are hurt";
    spider->StepDamage = 0.0f;
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

TEST_F(SpiderEntityTest, SnowShowsOnlyOnAWaitingMachineAndRainInAnyStatus)
{
    engine::SceneObject& machine = spider->Spider()->Owner();
    spider->SetSnowState(true);
    spider->SetRainState(true);
    EXPECT_FALSE(machine.FindChild("Snow")->ActiveSelf()) << "not while mobilized";
    EXPECT_TRUE(machine.FindChild("Rain")->ActiveSelf());
    spider->SetCurrentStatus(SpiderStatus::Waiting);
    // Asked for again, since the first request was made while mobilized, where snow does not show;
    // the test does not count on the status change to bring it out.
    spider->SetSnowState(true);
    EXPECT_TRUE(machine.FindChild("Snow")->ActiveSelf());
    // The animator is told as well, so body and snow effect agree.
    EXPECT_TRUE(spider->Spider()->Animator()->GetBool("IsSnowing"));
    spider->SetRainState(false);
    EXPECT_FALSE(machine.FindChild("Rain")->ActiveSelf());
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

// A roster and a boss as the camera state hears them.
struct FakeWaves final : IWaveNotifier {
    // Hands out the event by reference, so that a test can raise it through the member, as in
    // waves.waves(true).
    engine::Event<bool>& OnWaveSpawned() override { return waves; }
    engine::Event<bool> waves;
};
// The flag and the event are separate: a test can let a boss appear silently, to be found when
// something else makes the camera look, or raise the change as a real notice would.
struct FakeBoss final : IBossSpawnNotifier {
    bool IsSpawned() const override { return spawned; }
    engine::Event<bool>& OnBossSpawnedStateChange() override { return changes; }
    bool spawned = false;
    engine::Event<bool> changes;
};

TEST_F(SpiderEntityTest, AWaveOrABossPhasePicksTheBattleCameraAndAMissingCodeKeepsTheCurrentOne)
{
    // No description is given for waiting by night (201), so the second row has to keep the one in
    // use.
    SpiderCameraDescription mobilizedDay, mobilizedNight, waitingDay, immobilizedNight;
    engine::SceneObject& object = run->CreateObject("BattleCamera");
    auto& state = object.AddComponent<SpiderCameraState>();
    state.MobilizedSpiderState = &mobilizedDay;
    state.MobilizedBattleSpiderState = &mobilizedNight;
    state.WaitingSpiderState = &waitingDay;
    state.ImmobilizedBattleSpiderState = &immobilizedNight;
    FakeWaves waves;
    FakeBoss boss;
    // The notifiers are local too, so the state hangs on them until it is destroyed at the end of
    // the test.
    state.Inject(nullptr, spider, &waves, &boss);
    ASSERT_EQ(spider->CurrentStatus(), SpiderStatus::CanDocking);

    struct Case {
        const char* name;
        std::function<void()> act;
        CameraDescriptionBase* expected;
    };
    // Battle counts as night and peace as day, whatever the clock says. The rows form one story
    // and have to run in this order.
    const Case cases[] = {
        {"a wave begins: can-docking counts as mobilized, 203", [&] { waves.waves(true); }, &mobilizedNight},
        {"waiting in a wave: 201 is missing, kept", [&] { spider->SetCurrentStatus(SpiderStatus::Waiting); }, &mobilizedNight},
        {"the wave ends: waiting by day, 101", [&] { waves.waves(false); }, &waitingDay},
        {"a boss phase runs: immobilized, 202", [&] {
             // No event is raised here: the status change alone makes the state ask for the boss
             // again, which turns 102 into 202.
             boss.spawned = true;
             spider->SetCurrentStatus(SpiderStatus::Immobilized);
         }, &immobilizedNight},
        {"the boss notice's own flag: mobilized by day, 103", [&] {
             // With the boss still spawned this gives 203 for a moment; clearing the flag and
             // raising the event then brings 103.
             spider->SetCurrentStatus(SpiderStatus::Mobilized);
             boss.spawned = false;
             boss.changes(false);
         }, &mobilizedDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(state.CurrentCameraDescription(), c.expected);
    }
    // The last description stays in place: being disabled stops the listening but does not reset
    // the camera.
    object.SetActive(false);
    waves.waves(true);
    EXPECT_EQ(state.CurrentCameraDescription(), &mobilizedDay) << "a disabled state hears nothing";
    // Destroyed while the fakes and the descriptions it points to still exist.
    run->Destroy(object);
    game->Frames(1);
}

TEST_F(SpiderEntityTest, TheBlockingRuleCrushesSmallEnemiesAndIsStoppedByLargeOnesUntilTheyDie)
{
    auto& description = run->Context()->Resolve<SpiderDescription>();
    ASSERT_NE(description.SmallMob, nullptr);
    ASSERT_NE(description.LargeMob, nullptr);
    // A unit description with a size that a test can choose, so one loop makes both small and
    // large enemies.
    struct SizedDescription final : UnitDescription {
        MobSizeTag* size = nullptr;
        MobSizeTag* SizeTag() const override { return size; }
    };
    struct Case {
        const char* name;
        MobSizeTag* size;
        float health;
        float stepDamage;
        bool isStep;
        bool blocked;
        float healthAfter;
    };
    // A small enemy dies in either test and does not block. A large one blocks unhurt in the
    // frame's test; at a step's end it takes the 5, going from 10 to 5, and still blocks, unless
    // that kills it, as with a health of 4. Without step damage nobody is hurt and even a small
    // one blocks.
    const Case cases[] = {
        {"a small one in the frame's test", description.SmallMob, 10.0f, 5.0f, false, false, 0.0f},
        {"a small one at a step's end", description.SmallMob, 10.0f, 5.0f, true, false, 0.0f},
        {"a large one in the frame's test", description.LargeMob, 10.0f, 5.0f, false, true, 10.0f},
        {"a large one at a step's end", description.LargeMob, 10.0f, 5.0f, true, true, 5.0f},
        {"a large one the step kills", description.LargeMob, 4.0f, 5.0f, true, false, 0.0f},
        {"without a step bonus even a small one blocks", description.SmallMob, 10.0f, 0.0f, true, true, 10.0f},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SizedDescription kind;
        kind.size = c.size;
        kind.Health = c.health;
        engine::SceneObject& object = run->CreateObject("Mob" + std::to_string(index++));
        // 20 units to the side, so the running machine does not meet it by itself and the hits
        // passed below are the sole contact.
        object.SetPosition({spider->Position().x + 20.0f, spider->Position().y});
        auto& collider = object.AddComponent<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f});
        object.AddComponent<UnitViewCollider>();
        auto& view = object.AddComponent<UnitView>();
        // Tied to the view on the object above. The unit ends with this pass of the loop, so the
        // object is destroyed and a frame run before that.
        UnitEntity unit(kind, &view);
        spider->StepDamage = c.stepDamage;
        engine::RaycastHit hits[1];
        hits[0].collider = &collider;
        EXPECT_EQ(spider->OnBlockedMovingSpider(hits, c.isStep), c.blocked);
        EXPECT_FLOAT_EQ(unit.Health()->Current(), c.healthAfter);
        EXPECT_EQ(unit.IsDead(), c.healthAfter <= 0.0f);
        run->Destroy(object);
        game->Frames(1);
    }
    spider->StepDamage = 0.0f;
}

TEST_F(SpiderEntityTest, MovesAndDockingAreDroppedDuringADashWhichEndsItsPartsOnceAndHangsNoHookWithoutOne)
{
    auto& description = run->Context()->Resolve<SpiderDescription>();
    // The description is shared by the run, so the hook is put back by a destructor: that also
    // happens when an ASSERT leaves the test halfway. It is built with the old prefab before the
    // next line clears it.
    struct Restore {
        SpiderDescription& d;
        engine::templates::Template* hook;
        ~Restore() { d.HookPrefab = hook; }
    } restore{description, description.HookPrefab};
    description.HookPrefab = nullptr;
    int prepared = 0;
    // Gives the dash a direction to keep, one that differs from the -1 tried below.
    spider->Move(0.5f);
    // The first argument false makes it a dash down, the kind that would throw a hook; the
    // callback reports the end of the prepare part.
    spider->Dash(false, [&] { ++prepared; });
    EXPECT_TRUE(spider->IsDash());
    EXPECT_FALSE(spider->IsCanChangingAttachingState());
    const float y = spider->Position().y;
    spider->Move(-1.0f);
    // Within docking range this would start an approach if the machine were free; the status
    // checked below shows that it did not.
    spider->Docking();
    EXPECT_FLOAT_EQ(spider->MoveDirection(), 0.5f) << "a dash keeps the last direction";
    TurretEntity& turrets = run->Context()->Resolve<TurretEntity>();
    EXPECT_FALSE(turrets.IsCanSwitchTurret());
    ASSERT_TRUE(Within(2.0, [&] { return prepared > 0; })) << "the prepare part ended";
    EXPECT_FALSE(turrets.State()) << "no turret control while the machine dashes";
    // The test has moved nothing, so the height may change only if the dash lets the machine
    // drift.
    EXPECT_FLOAT_EQ(spider->Position().y, y) << "held where the dash began";
    EXPECT_EQ(spider->CurrentStatus(), SpiderStatus::CanDocking);
    // The machine stays in the dash after the prepare part until this call; nothing ends it by
    // itself.
    spider->EndDash(true);
    game->Frames(1);
    EXPECT_FALSE(spider->Spider()->IsDash) << "a dash down without a hook goes straight to its clean-up";
    EXPECT_EQ(spider->Spider()->Hook(), nullptr);
    // The body leaves its dash at once, but the entity stays locked through the clean-up, so the
    // two flags fall at different times.
    ASSERT_TRUE(Within(2.0, [&] { return !spider->IsDash(); }));
    EXPECT_TRUE(spider->IsCanChangingAttachingState());
    EXPECT_TRUE(turrets.State());
    EXPECT_TRUE(turrets.IsCanSwitchTurret());
    // Runs on after the end to catch a prepare callback that comes twice or a bound that fires
    // late.
    game->Frames(60);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(log->CountContaining("did not end in time"), 0u) << "the dash states reported their ends";
    spider->Move(1.0f);
    EXPECT_FLOAT_EQ(spider->MoveDirection(), 1.0f) << "moving again after the dash";
}

TEST_F(SpiderEntityTest, ADashDownHangsItsHookInTheWallAndReelsItBackInFlight)
{
    const auto& description = run->Context()->Resolve<SpiderDescription>();
    ASSERT_NE(description.HookPrefab, nullptr);
    ASSERT_NE(description.DashLink, nullptr);
    bool prepared = false;
    spider->Dash(false, [&] { prepared = true; });
    ASSERT_TRUE(Within(2.0, [&] { return prepared; }));
    // The hook exists once the prepare part has reported, so it is looked up after that wait.
    engine::SceneObject* hook = spider->Spider()->Hook();
    ASSERT_NE(hook, nullptr);
    auto* view = hook->GetComponent<HookView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Renderer(), nullptr);
    game->Frames(1);
    EXPECT_EQ(view->Renderer()->GetSprite(), view->HookWall) << "fixed in the wall";
    // A reference that turns false when the object is destroyed. The raw pointers to the hook and
    // its view would dangle then, so they are read only while this holds.
    const engine::Ref<engine::SceneObject> held(hook);

    spider->EndDash(true);
    game->Frames(1);
    ASSERT_TRUE(held);
    EXPECT_EQ(view->Renderer()->GetSprite(), view->HookAir) << "in flight once it is reeled back";
    ASSERT_TRUE(Within(3.0, [&] { return !held; })) << "the hook is gone once reeled in";
    EXPECT_FALSE(spider->Spider()->IsDash);
    // The body counts its dash ends: reeling in the hook and ending the dash must not both add
    // one.
    EXPECT_EQ(spider->Spider()->DashEnds(), 1);
    ASSERT_TRUE(Within(2.0, [&] { return !spider->IsDash(); }));
}

TEST_F(SpiderEntityTest, TheShieldRefillsAtDaybreakUnlessLockedAndOnlyWhenTheMachineHasOne)
{
    TimeEntity& time = run->Context()->Resolve<TimeEntity>();
    struct Case {
        const char* name;
        float shield;
        bool locked;
        bool aliveAfter;
    };
    // The refill needs a machine with a shield value above 0 and no lock. The shield is broken in
    // each row first, so being alive afterwards can come only from the daybreak.
    const Case cases[] = {
        {"no shield", 0.0f, false, false},
        {"a broken shield", 30.0f, false, true},
        {"a broken shield, refill locked", 30.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spider->ShieldHealth = c.shield;
        // The live shield is set apart from ShieldHealth, which is the amount that daybreak
        // refills to.
        spider->Shield().SetHealth(c.shield, c.shield);
        HealthChangeContext breaking;
        spider->Shield().Kill(breaking);
        spider->IsShieldOnDayStartedRefillLocked = c.locked;
        time.OnDayStarted();
        EXPECT_EQ(spider->Shield().IsAlive(), c.aliveAfter);
        // Health() names whoever takes the next hit: the shield while it is alive, otherwise the
        // hull.
        EXPECT_EQ(spider->Health(), c.aliveAfter ? &spider->Shield() : &spider->HealthInternal()) << "hits reach";
        if (c.aliveAfter) {
            EXPECT_FLOAT_EQ(spider->Shield().Current(), c.shield);
        }
    }
    spider->IsShieldOnDayStartedRefillLocked = false;
    spider->ShieldHealth = 0.0f;
}

TEST_F(SpiderEntityTest, TalentsHealByTheirShareAndThePowerModifierAddHullAndIgnoreOtherTags)
{
    auto& description = run->Context()->Resolve<SpiderDescription>();
    TalentParameterTag heal, power, health, other;
    // Talents are told apart by the address of their tag, so three tags on the stack are enough to
    // stand for the kinds, and the fourth matches none.
    description.HealTag = &heal;
    description.HealingPowerTag = &power;
    description.HealthTag = &health;
    HealthEntity& hull = spider->HealthInternal();
    hull.SetHealth(100.0f, 40.0f);
    struct Case {
        const char* name;
        TalentParameterTag* tag;
        float value;
        float max, current, modifier; // afterwards
    };
    // A heal is the maximum times the sum of share and modifier: 100 x 0.25 = 25 makes 65, and
    // later 100 x (0.1 + 0.1) = 20 makes 85. More hull raises maximum and current alike, to 120
    // and 105. The full heal would go beyond 120 and is cut there. The values carry over from row
    // to row.
    const Case cases[] = {
        {"heal a quarter", &heal, 0.25f, 100.0f, 65.0f, 0.0f},
        {"healing power", &power, 0.1f, 100.0f, 65.0f, 0.1f},
        {"heal with the power", &heal, 0.1f, 100.0f, 85.0f, 0.1f},
        {"more hull", &health, 20.0f, 120.0f, 105.0f, 0.1f},
        {"a heal past the maximum stops there", &heal, 1.0f, 120.0f, 120.0f, 0.1f},
        {"another tag", &other, 50.0f, 120.0f, 120.0f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TalentDescription talent;
        talent.Params.push_back(ParamData{c.tag, c.value});
        spider->SetTalent(talent);
        EXPECT_FLOAT_EQ(hull.Max(), c.max);
        EXPECT_FLOAT_EQ(hull.Current(), c.current);
        EXPECT_FLOAT_EQ(spider->HealingPowerModifier, c.modifier);
    }
    EXPECT_EQ(&spider->Talents(), &description.Talents);
    // The tags end with this test while the description belongs to the run, so the pointers are
    // cleared before they dangle.
    description.HealTag = description.HealingPowerTag = description.HealthTag = nullptr;
}

// Runs the death twice, with the death screen wanted and without, the parameter being that switch.
class SpiderDeathTest : public SpiderEntityTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SpiderDeathTest, TheHullsDeathDropsTheInputAndAfterItsAnimationReportsAndOpensTheDeathWindowWhenAsked)
{
    const bool showing = GetParam();
    spider->IsShowingDeathScreen = showing;
    int destroyed = 0;
    std::vector<std::string> windows;
    auto onDestroyed = spider->OnSpiderDestroyed.AddScoped([&] { ++destroyed; });
    // This event is static and outlives the game of a single test; the scoped subscription takes
    // the listener off again at the end.
    auto onWindow = WindowsAggregator::OnOpenWindow.AddScoped([&](const std::string& id, bool closePrev) {
        windows.push_back(id);
        EXPECT_TRUE(closePrev);
    });
    const SpiderStatus status = spider->CurrentStatus();
    HealthChangeContext kill;
    spider->HealthInternal().Kill(kill);
    EXPECT_EQ(destroyed, 0) << "the death animation plays first";
    const float y = spider->Position().y;
    auto& input = engine::input::InputSystem::Main();
    if (!input.FirstDevice(engine::input::DeviceLayout::Keyboard))
        input.AddDevice(engine::input::DeviceLayout::Keyboard, "Scripted Keyboard");
    const auto up = engine::input::InputControlPath::Parse("<Keyboard>/w");
    ASSERT_TRUE(up);
    // Up is held from right after the death until 60 frames past the report, so a machine that
    // still took input would have climbed.
    input.QueueValue(*up, {1.0f, 0.0f});
    ASSERT_TRUE(Within(2.0, [&] { return destroyed > 0; }));
    // More frames after the report, in which a second one would show up in the count.
    game->Frames(60);
    // Released before the test ends, because the input system is shared and would go on holding
    // the key.
    input.QueueValue(*up, {0.0f, 0.0f});
    game->Frames(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FLOAT_EQ(spider->Position().y, y) << "nothing acts on a dying machine";
    EXPECT_EQ(spider->CurrentStatus(), status) << "death leaves the status";
    EXPECT_FALSE(run->Context()->Resolve<TurretEntity>().State()) << "and the turrets without control";
    // The death window comes with the screens: a scene whose window manager does not hold it says so.
    const WindowsAggregator* manager = WindowsAggregator::Instance();
    // Whether the window can be shown depends on the scene, so the expectation is worked out
    // instead of fixed. With a manager that lacks the window nothing is opened and a warning is
    // logged; without a manager the event is raised and the warning comes too; with the window
    // present there is the event alone.
    const bool held = manager && std::any_of(manager->Windows.begin(), manager->Windows.end(),
                                             [](const WindowAsset* w) { return w && w->ID() == "DeathScreen"; });
    const bool asked = showing && (held || !manager);
    EXPECT_EQ(windows, asked ? std::vector<std::string>{"DeathScreen"} : std::vector<std::string>{});
    EXPECT_EQ(log->CountContaining("DeathScreen"), showing && !held ? 1u : 0u) << "a warning when it cannot show";
    EXPECT_EQ(log->CountContaining("did not end in time"), 0u);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(DeathWindow, SpiderDeathTest, ::testing::Bool());

TEST_F(SpiderEntityTest, TheRayTheDockAndTheWalkToTheModuleEndAtTheirBoundsWhenNothingReports)
{
    // The body's animator never leaves a state: the ray waits its state's length plus the margin, the dock
    // its own after that.
    spider->Spider()->Animator()->SetEnabled(false);
    // 0.05 from the entrance's height docking needs no walk, so the clock below measures the ray
    // and the dock and nothing else.
    spider->SetPosition({spider->Position().x, EntranceY() + 0.05f});
    game->Frames(1);
    const double begin = engine::Time::TimeSinceStart();
    spider->Docking();
    ASSERT_TRUE(Within(1.0 + 0.3 + Spider::SequenceMargin,
                       [&] { return log->Count("[Spider] The ray sequence did not end in time; it ends now") > 0; }));
    // The ray's state is 0.3 s long. Nothing reports its end, so the margin is waited out in full.
    EXPECT_NEAR(engine::Time::TimeSinceStart() - begin, 0.3 + Spider::SequenceMargin, 0.05);
    ASSERT_TRUE(Within(3.0, [&] { return spider->CurrentStatus() == SpiderStatus::Immobilized; }));
    // The two bounds add up, ray first and dock after it: 0.3 and 0.5 s for the states and one
    // margin for each.
    EXPECT_NEAR(engine::Time::TimeSinceStart() - begin, 0.3 + 0.5 + 2 * Spider::SequenceMargin, 0.05);
    EXPECT_EQ(log->Count("[Spider] The dock sequence did not end in time; it ends now"), 1u);

    // The hero out, then a step aside and held fast: the walk back ends after twice its time plus 1 s.
    spider->Spider()->Animator()->SetEnabled(true);
    spider->DeattachPlayer();
    ASSERT_TRUE(Within(2.0, [&] { return !spider->IsPlayerAttached() && spider->IsCanChangingAttachingState(); }));
    IUnitEntity* hero = run->Context()->Resolve<PlayerEntity>().HeroEntity();
    ASSERT_NE(hero, nullptr);
    const engine::Vec2 module = spider->Spider()->PlayerModulePosition();
    // One unit from the module, which makes the distance in the expected time exactly 1.
    hero->SetPosition({module.x + 1.0f, module.y});
    // An inactive hero does not walk, so he cannot arrive and the bound has to end the wait.
    hero->SetActive(false);
    // Cleared by hand, since the hero was moved without walking; left set, it could pass for an
    // arrival.
    spider->Spider()->IsPlayerIntoModule = false;
    const double walk = engine::Time::TimeSinceStart();
    spider->AttachPlayer();
    const float speed = run->Context()->Resolve<PlayerDescription>().MovementSpeed;
    // The speed divides in the expected time below, so it has to be above 0.
    ASSERT_GT(speed, 0.0f);
    ASSERT_TRUE(Within(5.0, [&] { return log->Contains("The walk to the player module did not end in time"); }));
    // The plain walk takes 1 / speed. Twice that plus 1 s is the bound: at a speed of 4, for
    // example, 2 x 0.25 + 1 = 1.5 s.
    EXPECT_NEAR(engine::Time::TimeSinceStart() - walk, 2.0 * 1.0 / speed + 1.0, 0.05);
    ASSERT_TRUE(Within(2.0, [&] { return spider->IsPlayerAttached(); })) << "seated at the bound";
    EXPECT_EQ(spider->CurrentStatus(), SpiderStatus::Immobilized);
    EXPECT_EQ(log->CountContaining("The walk to the player module did not end in time"), 1u);
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

TEST_F(SpiderEntityTest, TheHeroEnteringOrLeavingTheMachineMovesOnlyTheWaitingStatusesAndALockRefusesTheHerosMoves)
{
    struct Case {
        SpiderStatus from;
        bool into;
        SpiderStatus to;
    };
    // Only two rows change anything: Waiting becomes WaitingInSpider when the hero enters, and the
    // reverse when he leaves. Repeating the same side, or crossing the zone in a docked, driving
    // or docking machine, leaves the status as it was.
    const Case cases[] = {
        {SpiderStatus::Waiting, true, SpiderStatus::WaitingInSpider},
        {SpiderStatus::WaitingInSpider, false, SpiderStatus::Waiting},
        {SpiderStatus::Waiting, false, SpiderStatus::Waiting},
        {SpiderStatus::WaitingInSpider, true, SpiderStatus::WaitingInSpider},
        {SpiderStatus::Immobilized, false, SpiderStatus::Immobilized},
        {SpiderStatus::Mobilized, true, SpiderStatus::Mobilized},
        {SpiderStatus::Docking, false, SpiderStatus::Docking},
    };
    for (const Case& c : cases) {
        // Ten times the status plus the flag keeps the rows apart in a failure's trace.
        SCOPED_TRACE(static_cast<int>(c.from) * 10 + static_cast<int>(c.into));
        spider->SetCurrentStatus(c.from);
        spider->Spider()->OnChangePlayerIntoPlayerState(c.into);
        EXPECT_EQ(spider->CurrentStatus(), c.to);
    }

    // Docked, during a dash: undocking, getting out and in are refused.
    spider->SetCurrentStatus(SpiderStatus::CanDocking);
    ASSERT_TRUE(DockAndWait());
    // A dash may come without a callback for its prepare part.
    spider->Dash(true, nullptr);
    spider->Undocking();
    // Docked, this control means undocking, so it has to meet the same refusal as the direct call
    // before it.
    spider->SwitchDockingState();
    spider->DeattachPlayer();
    game->Frames(5);
    EXPECT_EQ(spider->CurrentStatus(), SpiderStatus::Immobilized);
    EXPECT_TRUE(spider->IsPlayerAttached());
    spider->EndDash(false);
    ASSERT_TRUE(Within(2.0, [&] { return !spider->IsDash(); }));
    spider->SwitchDockingState();
    EXPECT_EQ(spider->CurrentStatus(), SpiderStatus::Undocking) << "after the dash the same control undocks";
    EXPECT_EQ(log->Count("Player Deattach"), 0u);
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

// An input whose axes the test sets directly; they stay as set until the next row changes them.
struct HeldInput final : IMovementInput {
    engine::Event<engine::Vec2>& OnInput() override { return input; }
    float Horizontal() const override { return horizontal; }
    float Vertical() const override { return vertical; }
    engine::Event<engine::Vec2> input;
    float horizontal = 0.0f, vertical = 0.0f;
};

TEST_F(SpiderEntityTest, TheHerosStepsSoundWhileHeWalksOutsideTheMachineAndStopWhenHeStandsOrIsIn)
{
    HeldInput input;
    engine::SceneObject& object = run->CreateObject("Steps");
    auto& steps = object.AddComponent<InputMovingSound>();
    engine::SceneObject* shipped = spider->Spider()->Owner().FindChild("WalkingSound");
    ASSERT_NE(shipped, nullptr);
    ASSERT_NE(shipped->GetComponent<InputMovingSound>(), nullptr) << "the machine carries the hero's steps";
    // Borrows the sound from the component the machine already carries, so that the recorded name
    // is the real one.
    steps.Context = shipped->GetComponent<InputMovingSound>()->Context;
    ASSERT_NE(steps.Context.Clip, nullptr);
    steps.Inject(&input, spider);
    struct Case {
        const char* name;
        SpiderStatus status;
        float horizontal, vertical;
        bool playing;
    };
    // Steps sound when the hero is out of the seat, in either waiting status, and the input is
    // more than a trace: 0.005 and -0.01 count as standing. Either axis and either sign will do.
    // The rows run on from one another, so the fourth continues the sound of the third.
    const Case cases[] = {
        {"seated, input held", SpiderStatus::Immobilized, 1.0f, 0.0f, false},
        {"out, standing", SpiderStatus::Waiting, 0.005f, -0.01f, false},
        {"out, walking", SpiderStatus::Waiting, 0.0f, -0.5f, true},
        {"in the machine's zone, walking", SpiderStatus::WaitingInSpider, 0.3f, 0.0f, true},
        {"released", SpiderStatus::WaitingInSpider, 0.0f, 0.0f, false},
        {"walking again", SpiderStatus::Waiting, -1.0f, 0.0f, true},
        {"seated again", SpiderStatus::Immobilized, -1.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spider->SetCurrentStatus(c.status);
        input.horizontal = c.horizontal;
        input.vertical = c.vertical;
        game->Frames(2);
        EXPECT_EQ(steps.IsPlaying(), c.playing);
    }
    // The first walk spans the third and fourth rows without starting anew; after the release the
    // sixth row begins the second.
    EXPECT_EQ(log->CountContaining("Audio (recorded): \"HeroSteps\" starts"), 2u) << "once per walk";
    run->Destroy(object);
    game->Frames(1);
}

TEST_F(SpiderEntityTest, EnemyHitsOnTheHullReachTheMachine)
{
    Spider* body = spider->Spider();
    ASSERT_NE(body->HealthCollider(), nullptr);
    auto* handler = body->HealthCollider()->Owner().GetComponent<IContactHealthReceiverHandler>();
    ASSERT_NE(handler, nullptr);
    // The hull's collider leads to the entity and not to a health of its own, so a hit goes
    // through the machine's rules, shield included. The casts matter because a base of a class
    // with several bases can have another address than the object.
    EXPECT_EQ(handler->GetReceiver({0.0f, 0.0f, 0.0f}), static_cast<IHealthReceiver*>(spider));
    EXPECT_EQ(body->Receiver(), static_cast<IHealthReceiver*>(spider));
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

TEST_F(SpiderEntityTest, TheShippedCameraStateHearsTheRostersWaves)
{
    // The state that comes with the machine, not one built by the test: this checks that the run
    // itself has connected it to the enemies' waves.
    auto* state = spider->Spider()->Owner().GetComponent<SpiderCameraState>();
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->IsBattle());
    FoeEntity& foe = run->Context()->Resolve<FoeEntity>();
    // Raised on the run's own roster, without enemies having to appear.
    foe.OnWaveSpawned(true);
    EXPECT_TRUE(state->IsBattle()) << "a night wave runs";
    foe.OnWaveSpawned(false);
    EXPECT_FALSE(state->IsBattle());
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

TEST_F(SpiderEntityTest, TheTurretsRestWhileTheShopIsOpenFromTheMachine)
{
    TurretEntity& turrets = run->Context()->Resolve<TurretEntity>();
    // The starting point has to be true, or the loss of control below would prove nothing.
    ASSERT_TRUE(turrets.State()) << "the seated hero has the turrets";
    spider->OpenShop();
    EXPECT_TRUE(spider->IsShopping);
    // The turrets stop in the same call, with no frame in between.
    EXPECT_FALSE(turrets.State());
    game->Frames(10);
    spider->OpenShop(); // the same control closes it
    // Closing takes some time, unlike opening, so the flag is waited for; control of the turrets
    // is back once it has fallen.
    ASSERT_TRUE(Within(2.0, [&] { return !spider->IsShopping; }));
    EXPECT_TRUE(turrets.State());
    EXPECT_EQ(log->Count("Open Shop"), 1u);
    EXPECT_EQ(log->Count("Close Shop"), 1u);
}

} // namespace
} // namespace durnhold
