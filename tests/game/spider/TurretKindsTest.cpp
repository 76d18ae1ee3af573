// The turret kinds on a bench: a mount point in a scene stepped by hand, designer data in a temporary folder,
// and a recording node in place of each turret's attack tree, so what a kind fires and with which values is
// read directly: cooldowns, the railgun's charge, the grenade launcher's salvo, the stakes thrower's release,
// the aim dots and the bounded show and hide.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "game/core/data/Tag.h"
#include "game/hero/talents/ParamData.h"
#include "game/spider/attacks/IAttackProvider.h"
#include "game/spider/attacks/ITurretInputAction.h"
#include "game/spider/turrets/BalisticTrajectoryPainter.h"
#include "game/spider/turrets/BomberDescription.h"
#include "game/spider/turrets/ClusterGrenadeLauncherDescription.h"
#include "game/spider/turrets/RailgunDescription.h"
#include "game/spider/turrets/StakesThrowerDescription.h"
#include "game/spider/turrets/TurretBomber.h"
#include "game/spider/turrets/TurretClusterGrenadeLauncher.h"
#include "game/spider/turrets/TurretDescription.h"
#include "game/spider/turrets/TurretGun.h"
#include "game/spider/turrets/TurretPoint.h"
#include "game/spider/turrets/TurretRailgun.h"
#include "game/spider/turrets/TurretStakesThrower.h"
#include "tests/game/spider/CarriersTestSupport.h"

namespace durnhold {
namespace {

// Stands in for a turret's attack tree: every firing, with its values, the game time and the real time.
class Recording final : public ITurretInputAction {
public:
    // One firing. The values are copied because the span passed to the handler does not own them,
    // and both clocks are kept because game time stands still during a pause while real time goes
    // on.
    struct Shot {
        std::vector<float> param;
        double time = 0.0;
        double realTime = 0.0;
    };
    std::string_view TypeName() const override { return "Test.Recording"; }
    void ReadFields(engine::assets::FieldReader&) override {}
    // Records instead of acting: both providers are ignored and no projectile is made, so the
    // number of entries equals the number of firings.
    void Handle(IAttackProvider&, IParamsProvider*, std::span<const float> param) override
    {
        shots.push_back({{param.begin(), param.end()}, engine::Time::TimeSinceLevelLoad(), engine::Time::RealTime()});
    }
    std::vector<Shot> shots;
};

// Show and Hide carry the tags, last 0.2 s and do not loop. Each leaves by itself at exit time 1,
// that is after its full length: Show returns to Idle, Hide goes on to Hidden. OnHideForce jumps
// to Hidden without playing Hide.
constexpr const char* Controller = R"({"$type": "AnimatorController",
    "Parameters": [{"Name": "Fire", "Type": "Trigger"}, {"Name": "OnShow", "Type": "Trigger"}, {"Name": "OnHide", "Type": "Trigger"},
                   {"Name": "OnHideForce", "Type": "Trigger"}, {"Name": "OnChargeStart", "Type": "Trigger"}, {"Name": "Charge", "Type": "Float"}],
    "States": [{"Name": "Idle"}, {"Name": "Show", "Tag": "Show", "Length": 0.2, "Loop": false,
                                  "Transitions": [{"To": "Idle", "HasExitTime": true, "ExitTime": 1}]},
               {"Name": "Hide", "Tag": "Hide", "Length": 0.2, "Loop": false,
                "Transitions": [{"To": "Hidden", "HasExitTime": true, "ExitTime": 1}]}, {"Name": "Hidden"}],
    "AnyStateTransitions": [{"To": "Show", "Conditions": [{"Parameter": "OnShow", "Mode": "If"}]},
                            {"To": "Hide", "Conditions": [{"Parameter": "OnHide", "Mode": "If"}]},
                            {"To": "Hidden", "Conditions": [{"Parameter": "OnHideForce", "Mode": "If"}]}],
    "DefaultState": "Idle"})";

// A controller with nothing to wait for: no state is tagged "Show" or "Hide".
constexpr const char* PlainController = R"({"$type": "AnimatorController",
    "Parameters": [{"Name": "Fire", "Type": "Trigger"}, {"Name": "OnShow", "Type": "Trigger"}, {"Name": "OnHide", "Type": "Trigger"},
                   {"Name": "OnHideForce", "Type": "Trigger"}],
    "States": [{"Name": "Idle"}]})";

// Everything a turret needs without the game: a scene, a mount point, shared assets and a recorder
// for its attacks. A test makes one turret with Make, then advances time by Frame or its variants,
// which play the part of the turret service.
struct Bench {
    carrierstest::Range range;
    // The initializers run in declaration order, so the range must stay above the mount, and the
    // mount above the point.
    engine::SceneObject& mount = range.scene.CreateObject("Mount");
    TurretPoint& point = mount.AddComponent<TurretPoint>();
    TalentParameterTag* tag = nullptr;

    Bench()
    {
        // These shared assets are loaded here because the templates and descriptions built later
        // in Make refer to them by path.
        range.Load<engine::AnimatorController>("Animations/Turret", Controller);
        range.Load<engine::AnimatorController>("Animations/Plain", PlainController);
        range.Load<engine::templates::Template>("Templates/Dot", R"({"$type": "Template", "Components": []})");
        range.Load<engine::templates::Template>("Templates/Shot", carrierstest::ShotTemplate(false));
        // The aim dots test depends on these numbers: the midpoint of the speeds 8 and 12 is the
        // base speed of 10, and the upper gravity value of 10 is the drop.
        range.Load<ProjectileDescription>("Data/Grenade", R"({"$type": "ProjectileDescription", "Prefab": "Templates/Shot",
            "Speed": [8, 12], "Gravity": [0, 10], "Layer": 512})");
        tag = range.Load<TalentParameterTag>("Data/Tag", R"({"$type": "TalentParameterTag"})");
        // The mount is away from the origin, so a turret's local position and its world position
        // differ.
        mount.SetPosition({-3.0f, 2.0f});
    }

    // A turret of the kind, with the description's fields and the template's component fields; its attack
    // tree records.
    template <class Kind, class Description>
    Kind* Make(const std::string& fields, const std::string& componentFields = "", const char* controller = "Animations/Turret")
    {
        // The kind's type name serves three times: as the template's path, as the component's type
        // in it, and as the description's path.
        const std::string name = std::string(Kind::StaticTypeName);
        // The extra component fields are pasted in straight after the ShootPoint value, so a
        // non-empty string must begin with a comma, as in `, "CooldownParam": "Data/Tag"`.
        range.Load<engine::templates::Template>("Templates/" + name, R"({"$type": "Template", "Components": [
            {"$type": "Animator", "Controller": ")" + std::string(controller) + R"("},
            {"$type": ")" + name + R"(", "ShootPoint": "Barrel")" + componentFields + R"(}],
            "Children": [{"Name": "Barrel", "Position": [-0.5, 0]},
                         {"Name": "Aim", "Components": [{"$type": "BalisticTrajectoryPainter", "DotsParent": "Dots",
                            "DotPrefab": "Templates/Dot", "ProjectileDescription": "Data/Grenade"}],
                          "Children": [{"Name": "Dots"}]}]})");
        // The description's fields follow the Prefab value in the same way, so they too need a
        // leading comma.
        auto* description = range.Load<Description>("Data/" + name, R"({"$type": ")" + std::string(Description::StaticTypeName) +
                                                                          R"(", "Prefab": "Templates/)" + name + "\"" + fields + "}");
        EXPECT_NE(description, nullptr);
        auto recording = std::make_unique<Recording>();
        // Ownership moves to the description in the next step. This plain pointer is kept for
        // reading the shots and is valid only while the description holds the action.
        shots = recording.get();
        // Replaced before Create, so the turret is built from a description that already carries
        // the recorder.
        description->AttackAction = std::move(recording);
        // The cast gives null if the created turret is of another kind; callers check for that
        // before use.
        auto* turret = dynamic_cast<Kind*>(description->Create(point));
        EXPECT_NE(turret, nullptr);
        return turret;
    }

    // One frame of the turret service's part: the tick, then the frame with its tasks.
    void Frame(ITurret* turret, float dt = 0.02f)
    {
        // A null turret skips the tick but still advances the scene and the tasks. Tests use this
        // for a turret that is being hidden, for a paused game, or after the turret has been
        // destroyed.
        if (turret)
            turret->Tick();
        range.Frame(dt);
        // Salvos and the show and hide tasks wait in the scheduler, so without this update they
        // would never get past their first wait.
        engine::async::Scheduler::Main().Update();
    }
    void Frames(ITurret* turret, int n)
    {
        for (int i = 0; i < n; ++i)
            Frame(turret);
    }
    // Steps until game time reaches the given moment, and does nothing if it already has. Game
    // time must be moving, so this is not for use while the time scale is 0.
    void FramesUntil(ITurret* turret, double gameTime)
    {
        // The small margin keeps rounding in the summed steps of 0.02 from adding a whole extra
        // frame.
        while (engine::Time::TimeSinceLevelLoad() < gameTime - 1e-6)
            Frame(turret);
    }
    // Uses the same tag asset that the templates name as Data/Tag, so the value reaches whichever
    // parameter a test has bound to it: cooldown, quantity or trajectory.
    std::vector<ParamData> Talent(float value) const { return {ParamData{tag, value}}; }

    Recording* shots = nullptr;
};

TEST(TurretKindsTest, TheFirstShotWaitsOutTheCooldownAndTheGunFiresEveryCooldownWhileHeld)
{
    struct Case {
        const char* name;
        // The value is a share of the base, not seconds: -0.5 turns a cooldown of 0.1 into 0.1 *
        // (1 - 0.5) = 0.05.
        float talent; // cooldown talent; 0: none
        double spacing;
    } cases[] = {{"the description's cooldown", 0.0f, 0.1}, {"halved by a talent", -0.5f, 0.05}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        auto* gun = bench.Make<TurretGun, TurretDescription>(R"(, "AttackCooldown": 0.1)", R"(, "CooldownParam": "Data/Tag")");
        ASSERT_NE(gun, nullptr);
        if (c.talent != 0.0f)
            gun->SetParameters(bench.Talent(c.talent));
        gun->ShootStart();
        bench.FramesUntil(gun, 1.0);
        gun->ShootFinish();
        bench.Frames(gun, 10);
        const auto& shots = bench.shots->shots;
        ASSERT_GE(shots.size(), 5u);
        EXPECT_GT(shots.front().time, c.spacing) << "the last shot counts from 0: the run's first waits a cooldown";
        // Only the lower bound is exact, since a shot can come only on a frame and so may be late
        // by part of one.
        for (size_t i = 1; i < shots.size(); ++i)
            EXPECT_GT(shots[i].time - shots[i - 1].time, c.spacing - 1e-6);
        EXPECT_TRUE(shots.front().param.empty()) << "the gun passes no values";
        // A shot falls on the first frame past the cooldown, which adds up to 0.02 s. The estimate
        // is 1 / 0.12, about 8 shots, for the plain gun and 1 / 0.07, about 14, for the halved
        // cooldown, with two either way allowed.
        EXPECT_NEAR(static_cast<double>(shots.size()), 1.0 / (c.spacing + 0.02), 2.0);
    }
}

TEST(TurretKindsTest, TheRailgunChargesWhileHeldAfterItsCooldownAndFiresOnReleaseOrWhenControlGoes)
{
    struct Case {
        const char* name;
        const char* chargeTime;
        // Moments of game time in seconds, to be read against the cooldown of 0.5 that also holds
        // back the first shot.
        double press, release;
        bool controlOff; // the release is turret control going off
        bool fires;
        // Power starts at 1 and stops at 10. With a ChargeTime of 0.1, a hold of 0.3 s reaches
        // only 3.5 to 4.2, so that field is not the time to a full charge. In the first case the
        // hold lasts 0.6 s, but only the part after the cooldown, about 0.3 s, counts.
        float low, high; // the charge it fires with
    } cases[] = {
        {"pressed in the cooldown and held past it", "0.1", 0.2, 0.8, false, true, 3.2f, 4.0f},
        {"released in the cooldown", "0.1", 0.1, 0.3, false, false, 0, 0},
        {"held to the full charge", "0.1", 0.6, 2.0, false, true, 10.0f, 10.0f},
        {"control switched off with a charge prepared", "0.1", 0.6, 0.9, true, true, 3.5f, 4.2f},
        {"a charge time of 0 charges fully at once", "0", 0.6, 0.66, false, true, 10.0f, 10.0f},
        {"a negative charge time too", "-1", 0.6, 0.66, false, true, 10.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        // The charge time is kept as text because it is pasted into the JSON as it stands,
        // including 0 and -1.
        auto* railgun = bench.Make<TurretRailgun, RailgunDescription>(std::string(R"(, "AttackCooldown": 0.5, "ChargeTime": )") + c.chargeTime);
        ASSERT_NE(railgun, nullptr);
        bench.FramesUntil(railgun, c.press);
        railgun->ShootStart();
        bench.FramesUntil(railgun, c.release);
        // Losing control counts as a release: a prepared charge is fired, not discarded.
        if (c.controlOff)
            railgun->ForceCleanUp();
        else
            railgun->ShootFinish();
        bench.Frames(railgun, 5);
        const auto& shots = bench.shots->shots;
        ASSERT_EQ(shots.size(), c.fires ? 1u : 0u);
        if (c.fires) {
            // The railgun passes two values, the charge reached and the maximum, in that order.
            ASSERT_EQ(shots[0].param.size(), 2u);
            EXPECT_GE(shots[0].param[0], c.low);
            EXPECT_LE(shots[0].param[0], c.high);
            EXPECT_FLOAT_EQ(shots[0].param[1], 10.0f) << "the maximum";
        }
        // Checked for the case without a shot as well: a release during the cooldown must leave no
        // charge or preparation behind for the next press.
        EXPECT_FLOAT_EQ(railgun->ChargePower, 1.0f) << "the charge is back at the bottom of its range";
        EXPECT_FALSE(railgun->IsPrepareStarted);
    }
}

TEST(TurretKindsTest, ThreeAndAHalfShotsMakeASalvoOfFourSpacedInRealTimeThatGoesOnThroughAPause)
{
    Bench bench;
    auto* launcher = bench.Make<TurretClusterGrenadeLauncher, ClusterGrenadeLauncherDescription>(
        R"(, "AttackCooldown": 2, "ProjectileInRow": 3, "ProjectileInRowDelay": 0.15)", R"(, "QuantityParam": "Data/Tag")");
    ASSERT_NE(launcher, nullptr);
    // This talent is added to the count, 3 + 0.5 = 3.5, unlike the cooldown talent, which scales
    // its base.
    launcher->SetParameters(bench.Talent(0.5f));
    EXPECT_FLOAT_EQ(launcher->ProjectileInRow, 3.5f);
    // The description gives the delay in seconds and the turret holds it in whole milliseconds:
    // 0.15 becomes 150.
    EXPECT_EQ(launcher->ProjectileInRowDelay, 150);
    // One frame beyond the cooldown of 2, so the first shot comes in the very next frame after the
    // press.
    bench.FramesUntil(launcher, 2.02);
    launcher->ShootStart();
    bench.Frame(launcher);
    ASSERT_EQ(bench.shots->shots.size(), 1u);
    EXPECT_FALSE(launcher->CanSwitch()) << "a salvo refuses a button switch";
    launcher->ShootFinish();
    engine::Time::SetTimeScale(0.0f); // paused: the spacing is real time
    // Sixty frames of 0.02 s are 1.2 s of real time, more than the three remaining waits need. The
    // turret is not ticked, so the later shots come from the salvo's own task.
    for (int i = 0; i < 60; ++i)
        bench.Frame(nullptr);
    // The scale is set through a static call, not on the bench, so it is put back before anything
    // else runs.
    engine::Time::SetTimeScale(1.0f);
    const auto& shots = bench.shots->shots;
    // The shot index is compared with 3.5: 0, 1, 2 and 3 are all below it, which makes four shots.
    ASSERT_EQ(shots.size(), 4u) << "a count compared as a float gives one shot more than its whole part";
    for (size_t i = 1; i < shots.size(); ++i) {
        // A wait of 0.15 s ends on a frame boundary, and the first multiple of 0.02 to reach it is
        // 0.16. The tolerance allows one frame either way.
        EXPECT_NEAR(shots[i].realTime - shots[i - 1].realTime, 0.16, 0.021);
        EXPECT_EQ(shots[i].param, std::vector<float>{1.0f}) << "the gravity power";
    }
    EXPECT_TRUE(launcher->CanSwitch()) << "the salvo is over";
}

TEST(TurretKindsTest, HidingTheGrenadeLauncherEndsItsSalvoAtTheNextWait)
{
    Bench bench;
    auto* launcher = bench.Make<TurretClusterGrenadeLauncher, ClusterGrenadeLauncherDescription>(
        R"(, "AttackCooldown": 0.1, "ProjectileInRow": 5, "ProjectileInRowDelay": 0.1)");
    ASSERT_NE(launcher, nullptr);
    bench.FramesUntil(launcher, 0.2);
    launcher->ShootStart();
    bench.Frame(launcher);
    launcher->ShootFinish();
    ASSERT_EQ(bench.shots->shots.size(), 1u);
    // Hiding runs as a task that needs further frames, so the loop steps the bench until it
    // completes. The limit of 2 s of game time makes a stuck hide fail instead of looping for
    // ever.
    auto hide = launcher->Hide({});
    while (!hide.IsCompleted() && engine::Time::TimeSinceLevelLoad() < 2.0)
        bench.Frame(nullptr);
    ASSERT_TRUE(hide.IsCompleted());
    EXPECT_TRUE(launcher->CanSwitch());
    const size_t hidden = bench.shots->shots.size();
    EXPECT_LT(hidden, 5u);
    // Forty frames are 0.8 s, enough for all the remaining shots at 0.1 s apart had the salvo gone
    // on.
    bench.Frames(nullptr, 40);
    EXPECT_LE(bench.shots->shots.size(), hidden + 1) << "at most the shot due at the wait that was running";
}

TEST(TurretKindsTest, TheStakesThrowerThrowsOnAReleaseAfterAPressAndNeverOnAReleaseAlone)
{
    Bench bench;
    auto* thrower = bench.Make<TurretStakesThrower, StakesThrowerDescription>(
        R"(, "AttackCooldown": 0.3, "ChargePowerRange": [0, 1], "ChargeTime": 0.5)", R"(, "TrajectoryPainter": "Aim")");
    ASSERT_NE(thrower, nullptr);
    // A resting stick on a phone reports a release every frame.
    for (int i = 0; i < 600; ++i) {
        // 600 frames are 12 s, far longer than the cooldown of 0.3, so it is the missing press and
        // not the cooldown that prevents a throw.
        thrower->ShootFinish();
        bench.Frame(thrower);
    }
    EXPECT_TRUE(bench.shots->shots.empty()) << "600 frames of a resting stick throw nothing";

    BalisticTrajectoryPainter* painter = thrower->Painter();
    ASSERT_NE(painter, nullptr);
    // Looked up before the throw: afterwards the dots have no parent for a while and cannot be
    // found by a path from the turret.
    engine::SceneObject* dots = thrower->Owner().FindChild("Aim/Dots");
    ASSERT_NE(dots, nullptr);
    thrower->ShootStart();
    // The throw happens inside the release call itself; no frame runs between the press and the
    // check below.
    thrower->ShootFinish();
    ASSERT_EQ(bench.shots->shots.size(), 1u) << "a quick tap throws";
    // The value passed is the gravity power, which falls as the charge rises: 1 with no charge, 0
    // with a full one.
    EXPECT_EQ(bench.shots->shots[0].param, std::vector<float>{1.0f}) << "no charge: the most drop";
    EXPECT_FALSE(painter->IsPinned()) << "the dots stay where the throw was aimed";
    EXPECT_EQ(dots->Parent(), nullptr);
    // Five frames are 0.1 s, still short of the 0.2 s for which the dots stay behind; the ten
    // after them bring it to 0.3 s.
    bench.Frames(thrower, 5);
    EXPECT_FALSE(painter->IsPinned());
    bench.Frames(thrower, 10); // past the 0.2 s of real time
    EXPECT_TRUE(painter->IsPinned());
    EXPECT_EQ(thrower->Owner().FindChild("Aim/Dots"), dots) << "back on the turret";
    EXPECT_EQ(bench.range.Errors(), 0u);

    bench.Frames(thrower, 20);
    thrower->ShootStart();
    // 40 frames are 0.8 s against a charge time of 0.5, so the charge has stopped at its upper
    // end.
    bench.Frames(thrower, 40); // past a full charge
    EXPECT_FLOAT_EQ(thrower->GravityPower(), 0.0f);
    EXPECT_FLOAT_EQ(thrower->GetDamage({8.0f, 20.0f}, nullptr), 20.0f) << "a full charge hurts at the top of the range";
    thrower->ShootFinish();
    ASSERT_EQ(bench.shots->shots.size(), 2u);
    EXPECT_EQ(bench.shots->shots[1].param, std::vector<float>{0.0f}) << "a full charge throws straight";

    thrower->ShootStart();
    // Only 0.02 s have passed since the last throw, well inside the cooldown of 0.3.
    bench.Frame(thrower);
    thrower->ShootFinish();
    EXPECT_EQ(bench.shots->shots.size(), 2u) << "a release within the cooldown throws nothing";

    // A turret that goes while its dots are left in the world takes them with it.
    ASSERT_FALSE(painter->IsPinned());
    // Without a parent the dots are not part of the turret's tree, so destroying the turret does
    // not remove them by itself; they need to be destroyed explicitly.
    ASSERT_EQ(dots->Parent(), nullptr);
    // Taken while the object still exists. The reference turns null once the object is gone,
    // whereas the plain pointer would dangle.
    const engine::Ref<engine::SceneObject> dotsRef(dots);
    bench.range.scene.Destroy(thrower->Owner());
    bench.Frames(nullptr, 2);
    EXPECT_EQ(dotsRef.Get(), nullptr);
}

TEST(TurretKindsTest, BallisticAimDotsShowOnlyWithTheTrajectoryTalentAndFollowTheFlight)
{
    Bench bench;
    auto* bomber = bench.Make<TurretBomber, BomberDescription>(R"(, "DotsCount": 5, "DotsInterval": 0.1, "PaintOffset": 0.2)",
                                                               R"(, "TrajectoryPainter": "Aim", "TrajectoryParam": "Data/Tag")");
    ASSERT_NE(bomber, nullptr);
    BalisticTrajectoryPainter* painter = bomber->Painter();
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->DotCount(), 5u);
    EXPECT_FALSE(painter->IsShown()) << "no dots before the talent";
    bomber->UpdatePosition(30.0f);
    // Having the talent is what counts, not its size: a value of 0 already shows the dots.
    bomber->SetParameters(bench.Talent(0.0f));
    EXPECT_TRUE(painter->IsShown());
    EXPECT_FLOAT_EQ(painter->BaseSpeed(), 10.0f);
    const engine::Vec2 p0 = bomber->Owner().FindChild("Aim/Dots")->Position();
    const engine::Vec2 u = bomber->AttackDirection();
    for (size_t i = 0; i < 5; ++i) {
        // The first dot lies PaintOffset along the flight and each further one DotsInterval later,
        // so the five times run from 0.2 to 0.6 s.
        const float t = 0.2f + 0.1f * static_cast<float>(i);
        const engine::Vec2 at = painter->DotPosition(i);
        EXPECT_NEAR(at.x, p0.x + u.x * 10.0f * t, 1e-4f);
        // Straight flight at speed 10 less the fall under gravity 10. The first dot, at 0.2 s, is
        // 2 units along the aim and 0.2 below it; the last, at 0.6 s, is 6 units along and 1.8
        // below.
        EXPECT_NEAR(at.y, p0.y + u.y * 10.0f * t - 0.5f * 10.0f * t * t, 1e-4f);
    }
}

TEST(TurretKindsTest, ATurretOnItsCircleFacesOutward)
{
    struct Case {
        float angle;
        // The direction is (-cos, sin) of the angle, so 0 points left and 90 up; with a radius of
        // 2 the turret then sits at (-2, 0) and (0, 2) relative to its mount.
        engine::Vec2 direction;
    } cases[] = {{0.0f, {-1.0f, 0.0f}}, {90.0f, {0.0f, 1.0f}}, {-45.0f, {-0.70710678f, -0.70710678f}}};
    Bench bench;
    auto* gun = bench.Make<TurretGun, TurretDescription>(R"(, "Radius": 2)");
    ASSERT_NE(gun, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // The same turret is used for all the angles: each call sets the position from the angle
        // alone and does not add to the previous one.
        gun->UpdatePosition(c.angle);
        EXPECT_NEAR(gun->AttackDirection().x, c.direction.x, 1e-5f);
        EXPECT_NEAR(gun->AttackDirection().y, c.direction.y, 1e-5f);
        EXPECT_NEAR(gun->Owner().LocalPosition().x, 2.0f * c.direction.x, 1e-5f);
        EXPECT_NEAR(gun->Owner().LocalPosition().y, 2.0f * c.direction.y, 1e-5f);
    }
}

TEST(TurretKindsTest, AShowOrHideEndsWithItsAnimationAtOnceWhenHiddenAndAtABoundWithoutOne)
{
    struct Case {
        const char* name;
        const char* controller;
        bool hidden;
        // 0.3 covers the 0.2 s animation and a few frames to enter and leave it. 0 means done
        // without a single frame. 2.1 covers the bound that ends the wait when no tagged state
        // ever comes.
        double atMost; // s of game time
        bool warned;
    } cases[] = {
        {"with its animation", "Animations/Turret", false, 0.3, false},
        {"hidden", "Animations/Turret", true, 0.0, false},
        {"a template without the states", "Animations/Plain", false, 2.1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        auto* gun = bench.Make<TurretGun, TurretDescription>("", "", c.controller);
        ASSERT_NE(gun, nullptr);
        bench.Frame(gun);
        // Set before Show is called, because a hidden turret must finish at once instead of
        // waiting for an animation.
        gun->SetActive(!c.hidden);
        const double start = engine::Time::TimeSinceLevelLoad();
        auto show = gun->Show({});
        // The 5 s ceiling lies well above the longest allowed time, so a show that never ends
        // fails the check below and does not hang the test.
        while (!show.IsCompleted() && engine::Time::TimeSinceLevelLoad() - start < 5.0)
            bench.Frame(gun);
        ASSERT_TRUE(show.IsCompleted());
        EXPECT_LE(engine::Time::TimeSinceLevelLoad() - start, c.atMost + 1e-6);
        EXPECT_FALSE(gun->HideAnimationProcess);
        // Running into the bound is reported by exactly one warning, while a normal or a hidden
        // show leaves none. Each case has its own bench.
        EXPECT_EQ(bench.range.Warnings(), c.warned ? 1u : 0u);
    }
}

} // namespace
} // namespace durnhold
