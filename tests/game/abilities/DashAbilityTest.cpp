// The Spider's dashes in a headless run of the whole game: the refusals, a dash moving the machine by both
// phases and giving the camera back, the wall's border ending it in the air or on the wall, the enemies in the
// landing zone carried on, and a phase rate that is not above 0.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/assets/AssetRegistry.h"
#include "game/abilities/shop/DashDownAbility.h"
#include "game/abilities/shop/DashDownDescription.h"
#include "game/abilities/shop/DashUpAbility.h"
#include "game/core/camera/CameraEntity.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/UnitEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold {
namespace {

// Plays each test in a run of its own, with both dashes taken from the player and initialised.
// Tests set a dash's numbers through Tier, start it with Activate and then wait on conditions
// rather than on fixed times wherever they can.
class DashAbilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The seed is fixed so that the run's seeded choices repeat from one execution to the
        // next.
        game = std::make_unique<testsupport::HeadlessGame>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content",
                                                           [](engine::AppOptions& options) { options.seed = 6; });
        run = game->StartRun();
        ASSERT_NE(run, nullptr) << "the run came up";
        spider = &run->Context()->Resolve<SpiderEntity>();
        camera = &run->Context()->Resolve<CameraEntity>();
        foe = &run->Context()->Resolve<FoeEntity>();
        auto& player = run->Context()->Resolve<PlayerEntity>();
        down = player.GetAbility<DashDownAbility>();
        up = player.GetAbility<DashUpAbility>();
        ASSERT_NE(down, nullptr);
        ASSERT_NE(up, nullptr);
        ASSERT_NE(spider->Spider(), nullptr);
        foe->SetCanSpawning(true);
        // Enemies already in the run are cleared, as they could otherwise stand in a landing zone.
        foe->CleanUp(/*isSilent*/ true, /*isForce*/ true);
        // Activate answers 0 in statuses such as Docking or Waiting, so the machine is put into
        // one that allows a dash.
        spider->SetCurrentStatus(SpiderStatus::Mobilized);
        // As the ability bar does: the dashes register with the camera here.
        down->Init([this](bool can) { downCan = can; });
        up->Init([](bool) {});
        game->Frames(1);
    }
    void TearDown() override
    {
        // Tier changes the relic element that the loaded description points to, so the tier goes
        // back to 0 and does not stay bought in that data. The null checks cover a SetUp that
        // stopped before the dashes were found.
        for (DashAbility* dash : {static_cast<DashAbility*>(down), static_cast<DashAbility*>(up)})
            if (dash && dash->Description() && dash->Description()->RelicElement)
                dash->Description()->RelicElement->CurrentTier = 0;
    }

    // Buys the first tier of the dash with these values.
    static void Tier(DashAbility& dash, float air, float wall, float airRate, float wallRate, float cooldown = 5.0f)
    {
        // Description() gives read-only access, so the cast is what lets a test write its numbers
        // into the loaded data.
        auto& d = const_cast<DashDownDescription&>(*dash.Description());
        // CurrentTier counts from 1, with 0 for nothing bought, so tier 1 is the entry Tiers[0].
        d.RelicElement->CurrentTier = 1;
        for (auto& entry : d.RelicElement->Tiers[0]->Params) {
            const TalentParameterTag* tag = entry.Param.Parameter;
            // Parameters are matched by the identity of their tag, and one that matches none of
            // the five keeps its value. A number takes effect only if the first tier has an entry
            // for its tag.
            entry.Param.Value = tag == d.DistanceOnAir            ? air
                                : tag == d.DistanceOnWall         ? wall
                                : tag == d.SpeedMultiplier        ? airRate
                                : tag == d.SpeedSliderMultiplier  ? wallRate
                                : tag == d.Cooldown               ? cooldown
                                                                  : entry.Param.Value;
        }
    }
    // The dash's camera description is listed from Activate until the dash gives it back, which
    // the tests also use as a sign that the preparation is over.
    bool DashCameraOn(const DashAbility& dash) const
    {
        for (CameraDescriptionBase* d : camera->CurrentDescriptions())
            if (d == dash.Description()->CameraDescription)
                return true;
        return false;
    }
    // Until the machine has left (the prepare callback) and the motion has ended.
    bool RunDash(DashAbility& dash)
    {
        // Right after Activate the machine is not moving yet, so waiting for the end of the motion
        // alone would succeed at once. The first wait therefore looks for a sign that the dash has
        // left its preparation; the released camera covers a dash that ends without ever moving.
        if (!game->RunUntil([&] { return dash.IsMoving() || dash.IsDispersing() || !DashCameraOn(dash); }, 600))
            return false;
        return game->RunUntil([&] { return !dash.IsMoving(); }, 1200);
    }
    engine::SceneObject& Border(engine::Vec2 at)
    {
        const auto* border = engine::assets::AssetRegistry::Main()->Load<engine::templates::Template>("Templates/Wall/WallBorder");
        // A non-fatal check, because the fatal kind returns without a value and cannot stand in a
        // function that returns one. The same holds in Enemy.
        EXPECT_NE(border, nullptr);
        return engine::templates::Instantiate(*border, *run, at, 0.0f);
    }
    UnitEntity& Enemy(engine::Vec2 at)
    {
        auto* kind = engine::assets::AssetRegistry::Main()->Load<EnemyDescription>("Enemies/Brute");
        EXPECT_NE(kind, nullptr);
        auto* unit = dynamic_cast<UnitEntity*>(foe->CreateEnemy(kind, at, {}, nullptr));
        EXPECT_NE(unit, nullptr);
        return *unit;
    }
    // The count grows over the whole run, so a test with several dashes compares it with an
    // earlier reading.
    int DashEnds() const { return spider->Spider()->DashEnds(); }

    // Declared before the game, so it is destroyed after it and still captures what is logged
    // while the game shuts down.
    engine::ScopedCapture log;
    std::unique_ptr<testsupport::HeadlessGame> game;
    engine::Scene* run = nullptr;
    SpiderEntity* spider = nullptr;
    CameraEntity* camera = nullptr;
    FoeEntity* foe = nullptr;
    DashDownAbility* down = nullptr;
    DashUpAbility* up = nullptr;
    bool downCan = false;
};

TEST_F(DashAbilityTest, ADashIsRefusedWithoutATierOrWhileTheMachineCannotDash)
{
    // IsCanActivate speaks for the machine's state and not for the purchase: it is true here with
    // no tier bought, and only the 0 from Activate shows the refusal.
    EXPECT_TRUE(down->IsCanActivate());
    EXPECT_TRUE(downCan) << "the bar is told";
    EXPECT_EQ(down->Activate(), 0.0f) << "no tier bought";
    // A cooldown of 7 instead of the default 5 shows further down that a successful Activate
    // answers the tier's own cooldown.
    Tier(*down, 2.0f, 1.0f, 2.0f, 2.0f, 7.0f);
    for (SpiderStatus status : {SpiderStatus::Immobilized, SpiderStatus::Docking, SpiderStatus::Undocking, SpiderStatus::Waiting,
                                SpiderStatus::WaitingInSpider}) {
        spider->SetCurrentStatus(status);
        EXPECT_FALSE(down->IsCanActivate());
        EXPECT_EQ(down->Activate(), 0.0f);
    }
    // CanDocking allows a dash, as the activation below proves, so here the lock alone is the
    // reason for the refusal.
    spider->SetCurrentStatus(SpiderStatus::CanDocking);
    down->SetIsLocked(true);
    EXPECT_EQ(down->Activate(), 0.0f);
    down->SetIsLocked(false);
    // None of the refused activations may have switched the dash camera on.
    EXPECT_FALSE(DashCameraOn(*down));
    EXPECT_EQ(down->Activate(), 7.0f);
    EXPECT_TRUE(DashCameraOn(*down));
    EXPECT_TRUE(spider->IsDash());
    EXPECT_FALSE(down->IsCanActivate()) << "already dashing";
    EXPECT_EQ(down->Activate(), 0.0f);
    // The bar's callback is checked a frame later, while IsCanActivate changes at once.
    game->Frames(1);
    EXPECT_FALSE(downCan);
}

TEST_F(DashAbilityTest, BothDashesMoveTheMachineByBothPhasesAndGiveTheCameraBack)
{
    for (DashAbility* dash : {static_cast<DashAbility*>(down), static_cast<DashAbility*>(up)}) {
        SCOPED_TRACE(dash->DashConstants().Name);
        // The Spider's own dash state lasts until its animation ends, which can be later than the
        // motion, and a second dash is refused until then.
        ASSERT_TRUE(game->RunUntil([&] { return !spider->IsDash(); }, 600));
        spider->SetCurrentStatus(SpiderStatus::Mobilized);
        Tier(*dash, 3.0f, 2.0f, 2.0f, 2.0f);
        const engine::Vec2 start = spider->Position();
        const int ends = DashEnds();
        ASSERT_GT(dash->Activate(), 0.0f);
        ASSERT_TRUE(RunDash(*dash));
        // The phases add up: 3 in the air and 2 on the wall make 5 along the dash's direction.
        const engine::Vec2 end = start + dash->DashConstants().Direction * 5.0f;
        EXPECT_NEAR(spider->Position().x, end.x, 1e-4f);
        EXPECT_NEAR(spider->Position().y, end.y, 1e-4f);
        EXPECT_EQ(DashEnds(), ends + 1);
        EXPECT_FALSE(DashCameraOn(*dash));
    }
    EXPECT_TRUE(game->RunUntil([&] { return !spider->IsDash(); }, 600)) << "the Spider's dash ends with its animation";
}

TEST_F(DashAbilityTest, ABorderInReachAsTheMachineLeavesEndsTheDashAtOnce)
{
    Tier(*down, 3.0f, 2.0f, 2.0f, 2.0f);
    const engine::Vec2 start = spider->Position();
    // 5 below is just where the full dash of 3 + 2 would end.
    Border(start + engine::Vec2{0.0f, -5.0f});
    game->Frames(2);
    ASSERT_GT(down->Activate(), 0.0f);
    // The machine is expected not to move at all, so the release of the camera is what marks the
    // end of this dash.
    ASSERT_TRUE(game->RunUntil([&] { return !DashCameraOn(*down); }, 600));
    EXPECT_FALSE(down->IsMoving());
    EXPECT_EQ(spider->Position(), start);
    EXPECT_EQ(DashEnds(), 1);
    // Further frames show that the motion does not start late and that the end is not reported
    // twice.
    game->Frames(30);
    EXPECT_EQ(spider->Position(), start);
    EXPECT_EQ(DashEnds(), 1);
}

TEST_F(DashAbilityTest, ABorderMetOnTheWallStopsTheMachineWithoutASecondEnd)
{
    Tier(*down, 3.0f, 8.0f, 2.0f, 2.0f);
    const engine::Vec2 start = spider->Position();
    // Out of the air phase's reach (it ends 3 down, its ray 2 + 5 below), inside the wall phase's 15.
    Border(start + engine::Vec2{0.0f, -12.0f});
    game->Frames(2);
    ASSERT_GT(down->Activate(), 0.0f);
    ASSERT_TRUE(RunDash(*down));
    // Without the border the machine would end 3 + 8 = 11 down. It stays at 3, where the air phase
    // left it, so the wall phase ends before covering any distance.
    EXPECT_NEAR(spider->Position().y, start.y - 3.0f, 1e-4f);
    EXPECT_EQ(DashEnds(), 1);
    EXPECT_FALSE(DashCameraOn(*down));
}

TEST_F(DashAbilityTest, AnEnemyInTheLandingZoneIsCarriedOnAMachineHeightBeyondInHalfTheAirTime)
{
    // The low wall rate of 0.5 stretches the slide, so the machine is still moving when the push
    // on the enemies is already over.
    Tier(*down, 3.0f, 2.0f, 2.0f, 0.5f);
    const engine::Vec2 start = spider->Position();
    const engine::Rect bounds = spider->SpiderBounds();
    // With a height of 0 the point beyond would be the landing point itself, and the checks on the
    // push would prove nothing.
    ASSERT_GT(bounds.height, 0.0f);
    const engine::Vec2 landing = start + engine::Vec2{0.0f, -5.0f};
    const engine::Vec2 beyond = landing + engine::Vec2{0.0f, -bounds.height};
    UnitEntity& standing = Enemy(landing);
    // 6 to the side of the landing point, to stand clear of the zone.
    UnitEntity& aside = Enemy(landing + engine::Vec2{-6.0f, 0.0f});
    game->Frames(2);
    ASSERT_GT(down->Activate(), 0.0f);
    ASSERT_TRUE(game->RunUntil([&] { return down->IsDispersing(); }, 600));
    // Positions are read again once the push has begun, so movement of the enemies' own during the
    // preparation does not count.
    const engine::Vec2 before = standing.Position();
    const engine::Vec2 asideBefore = aside.Position();
    game->Frames(8);
    UnitEntity& late = Enemy(landing); // arrives after the dash started, once the first has moved on
    // The air phase lasts 0.5 s: the push is over within 0.25 s, long before the slide on the wall ends.
    game->Frames(9);
    EXPECT_FALSE(down->IsDispersing());
    EXPECT_TRUE(down->IsMoving());
    // More than half the way must be covered rather than an exact point reached: an enemy that
    // started 2 away has to be less than 1 away now.
    EXPECT_LT(std::abs(standing.Position().y - beyond.y), 0.5f * std::abs(before.y - beyond.y));
    EXPECT_LT(standing.Position().y, landing.y);
    EXPECT_LT(std::abs(aside.Position().y - asideBefore.y), 0.3f) << "enemies elsewhere are not carried";
    EXPECT_LT(std::abs(late.Position().y - landing.y), 0.3f) << "the zone's enemies are those found at the start";
    ASSERT_TRUE(RunDash(*down));
}

TEST_F(DashAbilityTest, TheSpeedEffectShowsInItsWindowOfTheAirPhaseAndNeverWithAnEmptyOne)
{
    auto& d = const_cast<DashDownDescription&>(*down->Description());
    ASSERT_NE(d.SpeedEffectOptionalObject, nullptr);
    const engine::Vec2 window = d.SpeedEffectLifeTime;
    // A failed ASSERT returns early, so a destructor puts the window back on every way out of the
    // test; otherwise the changed value would stay in the loaded description.
    struct Restore {
        DashDownDescription& d;
        engine::Vec2 window;
        ~Restore() { d.SpeedEffectLifeTime = window; }
    } restore{d, window};

    // The empty window has to be tried first. Once made, the effect is kept for later dashes, so
    // the null check below means something only before a dash that shows it.
    d.SpeedEffectLifeTime = {0.5f, 0.5f};
    Tier(*down, 3.0f, 2.0f, 2.0f, 2.0f);
    ASSERT_GT(down->Activate(), 0.0f);
    ASSERT_TRUE(RunDash(*down));
    EXPECT_EQ(down->SpeedEffect(), nullptr) << "an empty window shows nothing, so nothing is made";

    ASSERT_TRUE(game->RunUntil([&] { return !spider->IsDash(); }, 600));
    spider->SetCurrentStatus(SpiderStatus::Mobilized);
    // The window opens at 0, so the effect must already be visible when the machine is first seen
    // moving.
    d.SpeedEffectLifeTime = {0.0f, 0.5f};
    ASSERT_GT(down->Activate(), 0.0f);
    ASSERT_TRUE(game->RunUntil([&] { return down->IsMoving(); }, 600));
    engine::SceneObject* effect = down->SpeedEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->ActiveSelf());
    ASSERT_TRUE(RunDash(*down));
    ASSERT_EQ(down->SpeedEffect(), effect) << "kept for the next dash";
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(DashAbilityTest, APhaseRateNotAboveZeroEndsThePhaseInItsFirstFrameWithOneWarning)
{
    struct Case {
        float airRate, wallRate;
        std::size_t warnings;
    };
    // The first case spoils only the air rate and expects one warning; the second spoils both
    // rates, once with a negative value and once with 0, and expects one for each phase.
    for (const Case c : {Case{0.0f, 2.0f, 1u}, Case{-1.0f, 0.0f, 2u}}) {
        SCOPED_TRACE(c.airRate);
        ASSERT_TRUE(game->RunUntil([&] { return !spider->IsDash(); }, 600));
        spider->SetCurrentStatus(SpiderStatus::Mobilized);
        // Cleared for each case, so that the warnings of the first are not counted again in the
        // second.
        log->Clear();
        Tier(*down, 3.0f, 2.0f, c.airRate, c.wallRate);
        const engine::Vec2 start = spider->Position();
        ASSERT_GT(down->Activate(), 0.0f);
        ASSERT_TRUE(game->RunUntil([&] { return spider->Position() != start; }, 600));
        // Looks at the first frame in which the machine has moved. With a wall rate of 2 only the
        // 3 of the air phase are done; with both rates unusable both phases end in that same
        // frame, and it is already 5 down.
        EXPECT_NEAR(spider->Position().y, start.y - (c.wallRate > 0.0f ? 3.0f : 5.0f), 1e-4f) << "the air phase is over at once";
        EXPECT_FALSE(down->IsDispersing());
        EXPECT_EQ(DashEnds() > 0, true);
        ASSERT_TRUE(game->RunUntil([&] { return !down->IsMoving(); }, 600));
        // A bad rate takes away the duration, not the distance: both cases end the full 3 + 2 = 5
        // down.
        EXPECT_NEAR(spider->Position().y, start.y - 5.0f, 1e-4f);
        EXPECT_EQ(log->CountContaining("relic 'relic-dash-down'"), c.warnings);
        EXPECT_EQ(log->CountContaining("Tags/Talents/DashDown/SpeedMultiplier"), 1u);
        EXPECT_FALSE(DashCameraOn(*down));
    }
}

} // namespace
} // namespace durnhold
