// The turret service in a run of the whole game, headless: the starting gun and two more turrets mounted on
// the Spider, switching by the buttons and through the window's choice, the salvo that refuses a button
// switch, turret control going on and off, the aim's angle and its limits, and talents for one turret.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/spider/turrets/ClusterGrenadeLauncherDescription.h"
#include "game/spider/turrets/ITurret.h"
#include "game/spider/turrets/TurretClusterGrenadeLauncher.h"
#include "game/spider/turrets/TurretDescription.h"
#include "game/spider/turrets/TurretEntity.h"
#include "game/spider/turrets/TurretPoint.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold {
namespace {

// Boots the whole game from the content folder and drives the turret service that the run's
// context resolves, so each test meets the real descriptions, animations and mount point. Tests
// call the service directly, then step frames until a switch or salvo has finished, and read the
// outcome from the service, the turret objects and the captured log. The three loaded descriptions
// serve as identities: they are compared by pointer with the current turret's description.
// Completed switches are collected in order through a scoped connection.
class TurretEntityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game = std::make_unique<testsupport::HeadlessGame>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content",
                                                           [](engine::AppOptions& options) { options.seed = 4; });
        run = game->StartRun();
        ASSERT_NE(run, nullptr) << "the run came up";
        turrets = &run->Context()->Resolve<TurretEntity>();
        // The starting turret is not there the moment the run comes up, so setup waits for it.
        // Later indices depend on this: the gun must hold slot 0 before a test adds more.
        ASSERT_TRUE(game->RunUntil([&] { return turrets->TurretsQuantity() == 1; }, 100)) << "the starting turret is mounted";
        gun = Load<TurretDescription>("Spider/Turrets/Gun");
        railgun = Load<TurretDescription>("Spider/Turrets/Railgun");
        launcher = Load<TurretDescription>("Spider/Turrets/GrenadeLauncher");
        ASSERT_TRUE(gun && railgun && launcher);
        switched = turrets->OnSwitchTurret.AddScoped([this](TurretDescription* d) { switches.push_back(d); });
    }

    template <class T>
    T* Load(const std::string& path)
    {
        return game->Game().Assets()->Load<T>(path);
    }
    // The order of the two calls fixes the indices used by the tests: 0 is the gun, 1 the railgun,
    // 2 the grenade launcher.
    void MountThree()
    {
        ASSERT_NE(turrets->AddTurret(*railgun, false), nullptr);
        ASSERT_NE(turrets->AddTurret(*launcher, false), nullptr);
        ASSERT_EQ(turrets->TurretsQuantity(), 3);
    }
    // Steps the game until no switch is running and returns whether that happened within the
    // limit, so callers wrap it in ASSERT_TRUE. On a timeout it also reports each turret's
    // visibility, hide flag and animator state, which shows the turret that the switch is stuck
    // on.
    bool SwitchEnds()
    {
        const bool ok = game->RunUntil([&] { return !turrets->SwitchingProcess(); }, 200);
        if (!ok)
            for (size_t i = 0; i < turrets->Turrets().size(); ++i) {
                ITurret* t = turrets->Turrets()[i].Get();
                ADD_FAILURE() << i << " active " << t->Owner().ActiveSelf() << " hiding " << t->HideAnimationProcess
                              << " current " << (t == turrets->Turret()) << " state " << t->Animator()->CurrentState().Name();
            }
        return ok;
    }
    // Null while no turret is current, so comparing it with a description is valid at any moment.
    TurretDescription* Current() const { return turrets->Turret() ? turrets->Turret()->Description() : nullptr; }

    // Declared first and therefore destroyed last, so the capture spans the game's whole life,
    // including its shutdown.
    engine::ScopedCapture log;
    std::unique_ptr<testsupport::HeadlessGame> game;
    engine::Scene* run = nullptr;
    TurretEntity* turrets = nullptr;
    TurretDescription* gun = nullptr;
    TurretDescription* railgun = nullptr;
    TurretDescription* launcher = nullptr;
    std::vector<TurretDescription*> switches;
    // Declared last and therefore destroyed first: the callback is disconnected before the vector
    // it writes to and the game that owns the service go away.
    engine::ScopedConnection switched;
};

TEST_F(TurretEntityTest, TheRunStartsWithTheGunCurrentShownAndUnderControl)
{
    EXPECT_EQ(Current(), gun);
    EXPECT_TRUE(turrets->State()) << "the seated hero controls it";
    EXPECT_TRUE(turrets->Turret()->Owner().ActiveSelf());
    ASSERT_NE(run->FindFirst<TurretPoint>(), nullptr);
    EXPECT_EQ(turrets->Turret()->Owner().Parent(), &run->FindFirst<TurretPoint>()->Owner()) << "mounted under the machine's point";
    EXPECT_FALSE(turrets->HasTurret(*railgun));
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(TurretEntityTest, ButtonsGoRoundTheMountedTurretsAndRefuseWithFewerThanTwo)
{
    // With one turret, a step of -1 would wrap round to the same turret, so the service refuses it
    // instead of starting a switch.
    turrets->TrySwitchTurret(-1);
    EXPECT_FALSE(turrets->SwitchingProcess()) << "one turret: nothing to switch to";
    MountThree();
    EXPECT_EQ(Current(), gun) << "mounting does not change the current turret";
    EXPECT_FALSE(turrets->Turrets()[1]->Owner().ActiveSelf()) << "a found turret waits hidden";

    // The steps cover both wraps: from 0 a step of -1 lands on 2, and from 2 a step of +1 lands on
    // 0. The full path is 0, 2, 0, 1, 2, 0.
    struct Step {
        int input;
        int index;
    } steps[] = {{-1, 2}, {+1, 0}, {+1, 1}, {+1, 2}, {+1, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.index);
        turrets->TrySwitchTurret(s.input);
        EXPECT_TRUE(turrets->SwitchingProcess());
        // If this second press were queued or replaced the first, the index below would be one
        // step too far, or the total of five notices would be exceeded.
        turrets->TrySwitchTurret(s.input); // refused while one runs
        ASSERT_TRUE(SwitchEnds());
        EXPECT_EQ(turrets->CurrentTurretId(), s.index);
        ASSERT_NE(turrets->Turret(), nullptr);
        EXPECT_EQ(turrets->Turret(), turrets->Turrets()[static_cast<size_t>(s.index)].Get());
        EXPECT_TRUE(turrets->Turret()->Owner().ActiveSelf());
        // Exactly one turret may be visible after a switch: the old one must be hidden as well as
        // the new one shown.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(turrets->Turrets()[i]->Owner().ActiveSelf(), static_cast<int>(i) == s.index);
    }
    EXPECT_EQ(switches.size(), 5u) << "one notice per completed switch";
    EXPECT_FALSE(log->Contains("did not end in time")) << "every show and hide ended with its animation";
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(TurretEntityTest, AWindowChoiceCancelsAButtonSwitchUnderWay)
{
    MountThree();
    turrets->TrySwitchTurret(+1);
    // Two frames put the button switch in progress but not at its end, so the window's choice
    // arrives while there is something to cancel.
    game->Frames(2);
    ASSERT_TRUE(turrets->SwitchingProcess());
    turrets->ChooseTurret(launcher);
    ASSERT_TRUE(SwitchEnds());
    // The extra frames give a cancelled switch time to surface. Were it still running, it would
    // change the current turret or add a second notice.
    game->Frames(20);
    EXPECT_EQ(Current(), launcher);
    EXPECT_EQ(turrets->CurrentTurretId(), 2);
    EXPECT_EQ(switches, std::vector<TurretDescription*>{launcher}) << "only the window's turret is announced";
    EXPECT_FALSE(turrets->Turrets()[1]->Owner().ActiveSelf()) << "the button's turret never showed";

    // The launcher is already current here, so neither this call nor the null one may start a
    // switch.
    turrets->ChooseTurret(launcher);
    turrets->ChooseTurret(nullptr);
    EXPECT_FALSE(turrets->SwitchingProcess()) << "the current turret, or no choice, switches nothing";
}

TEST_F(TurretEntityTest, ASalvoOfFourRefusesAButtonSwitchButNotTheWindow)
{
    MountThree();
    turrets->ChooseTurret(launcher);
    ASSERT_TRUE(SwitchEnds());
    auto* salvo = dynamic_cast<TurretClusterGrenadeLauncher*>(turrets->Turret());
    ASSERT_NE(salvo, nullptr);
    // The count is a float, and 4.0 gives exactly four shots.
    salvo->ProjectileInRow = 4.0f;
    // Puts the last attack far in the past, so the cooldown cannot delay the first shot.
    salvo->LastAttackTime = -100.0;
    // Counted before the press, so that only the difference, this salvo's own shots, is compared
    // with four.
    const size_t before = log->CountContaining("Audio (recorded): \"TurretShot\" starts");
    turrets->OnShootStart();
    // The press alone does not start the salvo; it begins in a later frame, so the test waits for
    // the flag before releasing.
    const bool started = game->RunUntil([&] { return salvo->IsAttackStarted; }, 10);
    ASSERT_TRUE(started) << turrets->State() << salvo->IsAttacking << salvo->CanAttack() << salvo->HideAnimationProcess
                         << turrets->TurretActivationCompleted();
    // Releasing the button does not cut the salvo short: the remaining shots still come, and the
    // switch stays refused until they are out.
    turrets->OnShootFinish();
    turrets->TrySwitchTurret(+1);
    EXPECT_FALSE(turrets->SwitchingProcess()) << "refused while the salvo runs";
    ASSERT_TRUE(game->RunUntil([&] { return !salvo->IsAttackStarted; }, 100));
    EXPECT_EQ(log->CountContaining("Audio (recorded): \"TurretShot\" starts") - before, 4u) << "four shots";
    turrets->TrySwitchTurret(+1);
    EXPECT_TRUE(turrets->SwitchingProcess()) << "taken once it is over";
    ASSERT_TRUE(SwitchEnds());
    // From index 2 a step of +1 wraps to 0, the gun.
    EXPECT_EQ(Current(), gun);
}

TEST_F(TurretEntityTest, ASwitchThatEndsWhileSwitchingIsBarredLeavesTheNewTurretHidden)
{
    MountThree();
    turrets->TrySwitchTurret(+1);
    // Barring switches does not stop the one already running. It still completes and makes the
    // railgun current, but without showing it.
    turrets->SetIsCanSwitchTurret(false); // a dash began
    ASSERT_TRUE(SwitchEnds());
    EXPECT_EQ(Current(), railgun);
    EXPECT_FALSE(turrets->Turret()->Owner().ActiveSelf());
    turrets->SetIsCanSwitchTurret(true);
}

TEST_F(TurretEntityTest, ControlRaisesItsNoticeOnEveryChangeAndNeverForTheSameState)
{
    std::vector<bool> states;
    // Declared after the vector it captures by reference, so it disconnects before that vector is
    // destroyed.
    const auto connection = turrets->OnTurretStateChanged.AddScoped([&](bool s) { states.push_back(s); });
    turrets->SetActive(true);
    EXPECT_TRUE(states.empty()) << "already on";
    turrets->SetActive(false);
    turrets->SetActive(true);
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    EXPECT_FALSE(turrets->TurretActivationCompleted()) << "the attack waits a hundredth of a second";
    // Control itself returns at once, while permission to attack follows after the short delay;
    // one frame is enough to pass it.
    game->Frames(1);
    EXPECT_TRUE(turrets->TurretActivationCompleted());
}

TEST_F(TurretEntityTest, TheAimAngleAndItsLimits)
{
    // Angles are measured from the negative x axis, with up positive: straight left is 0, straight
    // up 90, and left and up equally 45. A vector of almost no length gives 0, even though 1e-20
    // points right and would otherwise read as 180.
    struct Case {
        engine::Vec2 d;
        float angle;
    } cases[] = {{{-1, 0}, 0.0f}, {{1, 0}, 180.0f}, {{0, 1}, 90.0f}, {{0, -2}, -90.0f}, {{-1, 1}, 45.0f},
                 {{-1, -1}, -45.0f}, {{1e-20f, 0}, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(TurretEntity::TargetAngle(c.d), c.angle, 1e-4f) << c.d.x << ", " << c.d.y;

    const engine::Vec2 origin = run->FindFirst<TurretPoint>()->Owner().Position();
    const float limit = gun->MovingAngle;
    // Level on the wall side counts as the upper side: the turret turns up to its limit and stays there.
    // Frame by frame, without the frames themselves: the dispatcher's own aim would turn it toward the cursor.
    for (int i = 0; i < 200; ++i) {
        // The target lies at a raw angle of 180, beyond the limit. The check inside the loop also
        // catches an overshoot on the way, which a check of the final angle would miss.
        turrets->RotateTo({origin.x + 3.0f, origin.y});
        ASSERT_LE(turrets->Angle(), limit);
    }
    EXPECT_FLOAT_EQ(turrets->Angle(), limit);
    turrets->RotateTo({origin.x, origin.y + 3.0f});
    EXPECT_FLOAT_EQ(turrets->Angle(), limit) << "held at its limit while the cursor is above it";
    for (int i = 0; i < 200; ++i)
        turrets->RotateTo({origin.x - 3.0f, origin.y});
    EXPECT_NEAR(turrets->Angle(), 0.0f, 1e-4f) << "level on the open side: straight out";
    EXPECT_NEAR(turrets->Turret()->AttackDirection().x, -1.0f, 1e-4f);
}

TEST_F(TurretEntityTest, ATalentListedByTwoTurretsReachesOnlyTheFirst)
{
    MountThree();
    TalentDescription talent;
    // The tag is null because only delivery matters here: the test counts parameter entries and
    // does not look at their effect.
    talent.Params.push_back({nullptr, 0.5f});
    railgun->Talents.push_back(&talent);
    launcher->Talents.push_back(&talent);
    // The railgun at index 1 comes before the launcher at index 2, so it takes the talent and the
    // search ends there. The gun does not list it and gets nothing.
    turrets->SetTalent(talent);
    EXPECT_EQ(turrets->Turrets()[0]->ParamsData().size(), 0u);
    EXPECT_EQ(turrets->Turrets()[1]->ParamsData().size(), 1u);
    EXPECT_EQ(turrets->Turrets()[2]->ParamsData().size(), 0u);
    // The descriptions outlive this test body and hold a pointer to a local talent, so the entries
    // must be removed before it goes out of scope.
    railgun->Talents.pop_back();
    launcher->Talents.pop_back();
}

TEST_F(TurretEntityTest, ControlGoesOffWithTheHeroOutAndComesBackWithTheHero)
{
    // (The machine switches it: getting out is refused until the machine is docked, so this asks directly.)
    turrets->SetActive(false);
    EXPECT_FALSE(turrets->State());
    turrets->OnShootStart();
    EXPECT_FALSE(turrets->Turret()->IsAttacking) << "a press without control is dropped";
    turrets->SetActive(true);
    // Lets the short activation delay pass; a press made straight after control returns could come
    // before attacking is allowed.
    game->Frames(1);
    turrets->OnShootStart();
    EXPECT_TRUE(turrets->Turret()->IsAttacking);
    turrets->OnShootFinish();
}

} // namespace
} // namespace durnhold
