// The Spider service in a run of the whole game, headless: its statuses and refusals, walking, docking from
// near and far and when blocked, the docking drill, the hero getting out and in, and the sequences that end
// at their bound when their animation never reports.
#include <gtest/gtest.h>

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
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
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

class SpiderEntityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Seeded: the blocks behind the entrance hold loot, the same every time.
        game = std::make_unique<testsupport::HeadlessGame>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content",
                                                           [](engine::AppOptions& options) { options.seed = 4; });
        game->Boot();
        game->Resolve<LoadSceneEntity>().LoadSceneAsync("Game", true);
        ASSERT_TRUE(game->RunUntil([&] { return game->Resolve<SessionEntitiesInitable>().IsInited(); }, 3000));
        run = game->Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        spider = &run->Context()->Resolve<SpiderEntity>();
        world = &run->Context()->Resolve<WorldEntity>();
        ASSERT_NE(spider->Spider(), nullptr);
        ASSERT_NE(world->CurrentBranch(), nullptr);
        game->Frames(1);
    }
    float EntranceY() const { return world->CurrentBranch()->EnterPosition().y; }
    bool Within(double seconds, const std::function<bool()>& done)
    {
        return game->RunUntil(done, static_cast<int>(seconds / testsupport::HeadlessGame::FrameTime) + 1);
    }
    bool DockAndWait()
    {
        spider->Docking();
        return Within(5.0, [&] { return spider->CurrentStatus() == SpiderStatus::Immobilized; });
    }

    engine::ScopedCapture log;
    std::unique_ptr<testsupport::HeadlessGame> game;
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
    EXPECT_EQ(log->Count("Player Attach"), 1u);
    EXPECT_EQ(log->Count("End attach"), 1u);
    EXPECT_EQ(log->Count("Undocking"), 1u);
}

TEST_F(SpiderEntityTest, OperationsThatDoNotApplyToTheStatusAreRefused)
{
    int changes = 0;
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
        game->Frames(15);
        EXPECT_EQ(spider->CurrentStatus(), SpiderStatus::Immobilized);
        EXPECT_FLOAT_EQ(spider->Position().y, y);
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(log->Count("Docking"), 1u);
}

TEST_F(SpiderEntityTest, MovesAreClampedAndDroppedWhileShopping)
{
    struct Case {
        float move;
        bool shopping;
        float direction; // expected afterwards
    };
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
    spider->Move(1.0f);
    game->Frames(1);
    spider->Move(0.0f); // released at once: the step still ends its animation, moving at its speed
    game->Frames(15);
    const float afterStep = spider->Position().y;
    EXPECT_GT(afterStep, start + 0.5f);
    EXPECT_FALSE(spider->Spider()->IsMoving) << "standing once the walking state was left";
    game->Frames(5);
    EXPECT_FLOAT_EQ(spider->Position().y, afterStep);
    // Held down: the next steps go down.
    auto& input = engine::input::InputSystem::Main();
    if (!input.FirstDevice(engine::input::DeviceLayout::Keyboard))
        input.AddDevice(engine::input::DeviceLayout::Keyboard, "Scripted Keyboard");
    const auto down = engine::input::InputControlPath::Parse("<Keyboard>/s");
    ASSERT_TRUE(down);
    input.QueueValue(*down, {1.0f, 0.0f});
    game->Frames(25);
    input.QueueValue(*down, {0.0f, 0.0f});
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
    const Case cases[] = {{"within the instant range", 0.05f}, {"a step passes it", -0.4f}, {"from the spawn", -5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
    obstacle.SetLayer(10);
    obstacle.AddComponent<engine::BoxCollider>(engine::Vec2{3.0f, 0.5f});
    obstacle.SetPosition({spider->Position().x, spider->Position().y + 2.0f});
    game->Frames(2);
    spider->Docking();
    ASSERT_TRUE(Within(3.0, [&] { return spider->CurrentStatus() == SpiderStatus::Mobilized; }));
    EXPECT_EQ(log->Count("Docking Failed"), 1u);
    EXPECT_LT(spider->Position().y, EntranceY() - 1.0f) << "it never got there";
}

TEST_F(SpiderEntityTest, TheDrillCutsACellATenthOfASecondAndReportsTheCaveAfterItsLastWait)
{
    DungeonBranchEntity* branch = world->CurrentBranch();
    const engine::Vec3Int enter = branch->GetCellPosition({branch->EnterPosition().x, branch->EnterPosition().y, 0.0f});
    std::shared_ptr<BlockEntity> block;
    ASSERT_TRUE(branch->TryGetBlock(enter, block, false)) << "the entrance stands closed";
    SpiderDrillView* view = spider->Spider()->DrillView();
    ASSERT_NE(view, nullptr);
    SpiderDrillEntity drill(*world, 3, 0.3f, view);
    game->Frames(1);
    const std::size_t looseBefore = world->LevelResources().size();

    double opened = -1.0;
    double cut[3] = {-1.0, -1.0, -1.0};
    auto task = drill.Drill({1, 0, 0}, [&] { opened = engine::Time::RealTime(); });
    const double start = engine::Time::RealTime();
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
    EXPECT_EQ(view->CurrentState, SpiderDrillView::State::Disabling);
    EXPECT_EQ(branch->Metadata()->Blocks.At(0, branch->Metadata()->EnterHeight), 9);
    EXPECT_GT(world->LevelResources().size(), looseBefore) << "the blocks' loot joins the loose loot";
    ASSERT_TRUE(Within(1.0, [&] { return view->CurrentState == SpiderDrillView::State::Disabled; })) << "shrunk and gone";

    // The entrance is open now: no ray, no report.
    bool again = false;
    auto second = drill.Drill({1, 0, 0}, [&] { again = true; });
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
    spider->AttachPlayer();
    ASSERT_TRUE(Within(2.0, [&] { return !spider->IsPlayerAttached() && spider->IsCanChangingAttachingState(); }));
    EXPECT_EQ(spider->CurrentStatus(), SpiderStatus::WaitingInSpider);
    EXPECT_EQ(log->Count("Player Deattach"), 1u);
    EXPECT_EQ(log->Count("End attached"), 1u);
    EXPECT_EQ(log->Count("Player Attach"), 1u) << "only the silent one at the start";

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
    spider->Spider()->DockingAnimator()->SetEnabled(false);
    struct Case {
        const char* sequence;
        std::function<void()> start;
        std::function<bool()> ended;
        double bound; // s of game time: the state's length plus the margin
    };
    const Case cases[] = {
        {"detach", [&] { spider->DeattachPlayer(); }, [&] { return !spider->IsPlayerAttached(); }, 0.4 + Spider::SequenceMargin},
        {"attach", [&] { spider->AttachPlayer(); }, [&] { return spider->IsPlayerAttached(); }, 0.4 + Spider::SequenceMargin},
        {"undock", [&] { spider->Undocking(); }, [&] { return spider->CurrentStatus() == SpiderStatus::CanDocking; },
         0.5 + Spider::SequenceMargin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        const double begin = engine::Time::TimeSinceLevelLoad();
        c.start();
        ASSERT_TRUE(Within(c.bound + 1.0, c.ended));
        EXPECT_NEAR(engine::Time::TimeSinceLevelLoad() - begin, c.bound, 0.05);
        EXPECT_TRUE(spider->IsCanChangingAttachingState()) << "the lock is given back";
        EXPECT_EQ(log->Count(std::string("[Spider] The ") + c.sequence + " sequence did not end in time; it ends now"), 1u);
    }
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

TEST_F(SpiderEntityTest, TheCameraStatePicksTheDescriptionOfTheStatusByDayOrNightAndKeepsItForAMissingOne)
{
    SpiderCameraDescription mobilizedNight, waitingDay, dockingDay;
    engine::SceneObject& object = run->CreateObject("CameraState");
    auto& state = object.AddComponent<SpiderCameraState>();
    state.MobilizedBattleSpiderState = &mobilizedNight;
    state.WaitingSpiderState = &waitingDay;
    state.DockingSpiderState = &dockingDay;
    std::vector<CameraDescriptionBase*> started, ended;
    auto onStart = state.OnTriggerStart().AddScoped([&](CameraDescriptionBase* d) { started.push_back(d); });
    auto onEnd = state.OnTriggerEnd().AddScoped([&](CameraDescriptionBase* d) { ended.push_back(d); });
    state.Inject(nullptr, spider);
    EXPECT_EQ(mobilizedNight.Spider, static_cast<ISpiderCameraTarget*>(spider)) << "the descriptions frame this machine";
    EXPECT_EQ(state.CurrentCameraDescription(), nullptr);

    using Time = SpiderCameraState::TimeState;
    struct Case {
        SpiderStatus status;
        Time time;
        CameraDescriptionBase* expected;
    };
    const Case cases[] = {
        {SpiderStatus::CanDocking, Time::Night, &mobilizedNight}, // 203, as mobilized
        {SpiderStatus::Waiting, Time::Day, &waitingDay},          // 101
        {SpiderStatus::WaitingInSpider, Time::Day, &waitingDay},  // 106 has none: kept
        {SpiderStatus::Docking, Time::Day, &dockingDay},          // 104
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status) + static_cast<int>(c.time));
        state.SetState(c.status, c.time);
        EXPECT_EQ(state.CurrentCameraDescription(), c.expected);
    }
    EXPECT_EQ(started, (std::vector<CameraDescriptionBase*>{nullptr, &mobilizedNight, &waitingDay, &dockingDay}))
        << "the mobilized day description is missing here, so the first start carries none";
    EXPECT_EQ(ended, (std::vector<CameraDescriptionBase*>{&mobilizedNight, &waitingDay}));
    run->Destroy(object);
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
    run->CreateObject("Half", &object);
    run->CreateObject("Third", &object);
    auto& view = object.AddComponent<SpiderDamageView>();
    view.DamageEffects = {{50.0f, {"Half"}}, {30.0f, {"Third"}}};
    game->Frames(1);
    EXPECT_FALSE(object.FindChild("Half")->ActiveSelf()) << "hidden when it starts";
    HealthEntity hull(100.0f, 100.0f);
    view.Init(hull);
    hull.Set(40.0f, nullptr);
    EXPECT_TRUE(object.FindChild("Half")->ActiveSelf()) << "40 of 100 is below 50 %";
    EXPECT_FALSE(object.FindChild("Third")->ActiveSelf());
    hull.Set(20.0f, nullptr);
    EXPECT_TRUE(object.FindChild("Third")->ActiveSelf());
    HealthChangeContext kill;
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
        std::vector<engine::RaycastHit> hits;
        for (engine::Collider* collider : c.hit)
            hits.push_back(engine::RaycastHit{collider});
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
    spider->SetSnowState(true);
    EXPECT_TRUE(machine.FindChild("Snow")->ActiveSelf());
    EXPECT_TRUE(spider->Spider()->Animator()->GetBool("IsSnowing"));
    spider->SetRainState(false);
    EXPECT_FALSE(machine.FindChild("Rain")->ActiveSelf());
}

} // namespace
} // namespace durnhold
