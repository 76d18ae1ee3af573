// The boss's views on their own: pain points sharing the body, the countdown label, the acid gun and the
// tentacle's strike.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Animator.h"
#include "game/spider/projectiles/ProjectileDescription.h"
#include "game/units/health/HealthActions.h"
#include "tests/game/enemies/BossTestSupport.h"

namespace durnhold {
namespace {

// The least a body needs as its owner: 100 health, left public so that tests can subscribe to its
// death and read it directly.
class BodyOwner final : public IHealthReceiver {
public:
    std::string_view Name() const override { return "Boss"; }
    TeamTag* Team() const override { return nullptr; }
    HealthEntity* Health() override { return &health; }
    HealthEntity health{100.0f, 100.0f};
};

class BossViewsTest : public bosstest::BossFixture {
protected:
    BossHealthView& Body(BodyOwner& owner)
    {
        auto* body = prefabs.Instantiate<BossHealthView>(*registry.Load<engine::templates::Template>("Templates/Boss/Body"));
        EXPECT_NE(body, nullptr);
        // The callback holds a reference to the owner, so the owner must stay alive for as long as
        // the body is in use.
        body->Init([&owner]() -> IHealthReceiver* { return &owner; });
        for (auto* p : body->PainPoints())
            p->DamageClip = Sound(hitClip);
        return *body;
    }
    // Does for a lone body what ShownPoints() does for a boss; that one reads the boss, which
    // these tests do not start.
    static std::vector<PartHealthUnitView*> Shown(BossHealthView& body)
    {
        std::vector<PartHealthUnitView*> shown;
        for (auto* p : body.PainPoints())
            if (p->Owner().ActiveInHierarchy())
                shown.push_back(p);
        return shown;
    }
};

TEST_F(BossViewsTest, ShownPainPointsShareTheBodyAndTheirDeathsTakeItDown)
{
    struct Case {
        int points;
        // The share is 100 divided by the points and rounded up: 100 / 3 gives 34. Three shares
        // make 102, so the last death is sure to empty the body, where 33 each would leave 1.
        float share;
        std::vector<float> bodyAfterEachDeath;
    };
    const Case cases[] = {
        {2, 50.0f, {50.0f, 0.0f}},
        {3, 34.0f, {66.0f, 32.0f, 0.0f}}, // the third share overshoots and is clamped at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        BodyOwner owner;
        int deaths = 0;
        owner.health.OnDeath.Add([&](const HealthChangeContext&) { ++deaths; });
        BossHealthView& body = Body(owner);
        BossDescription::BossPhase phase;
        phase.PainPointsQuantity = c.points;
        body.Revive(phase);
        // Taken once before any damage, so index i keeps matching the expected health after death
        // i.
        const auto shown = Shown(body);
        ASSERT_EQ(shown.size(), static_cast<size_t>(c.points));
        EXPECT_TRUE(owner.health.IsImmortal()) << "no direct damage while pain points are shown";
        HealthActions::Damage(static_cast<TeamTag*>(nullptr), &owner, 10.0f, {});
        EXPECT_FLOAT_EQ(owner.health.Current(), 100.0f);
        for (auto* p : shown)
            EXPECT_FLOAT_EQ(p->HealthInternal.Max(), c.share);
        EXPECT_EQ(body.DamagablePoints().size(), static_cast<size_t>(c.points));
        for (size_t i = 0; i < shown.size(); ++i) {
            // 1000 is far more than a point holds, yet the body loses just the share: 100 - 34 =
            // 66, then 32, then 0. Excess damage does not carry over.
            HealthActions::Damage(static_cast<TeamTag*>(nullptr), shown[i], 1000.0f, shown[i]->Position());
            EXPECT_FLOAT_EQ(owner.health.Current(), c.bodyAfterEachDeath[i]) << "after death " << i;
        }
        EXPECT_FALSE(owner.health.IsAlive());
        EXPECT_EQ(deaths, 1);
        EXPECT_TRUE(body.DamagablePoints().empty());
        // The body goes while its owner still exists, since its callback refers to that local. The
        // frame then runs before the next case builds a new body.
        scene.Destroy(body.Owner());
        Frame();
    }
}

TEST_F(BossViewsTest, MorePainPointsThanTheBodyHasAreClampedWithAnError)
{
    BodyOwner owner;
    BossHealthView& body = Body(owner);
    BossDescription::BossPhase phase;
    phase.PainPointsQuantity = 7;
    body.Revive(phase);
    EXPECT_EQ(Shown(body).size(), 3u);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 1u);
    // The share follows the clamped count: 100 / 3 rounded up is 34, whereas dividing by the
    // requested 7 would give about 15.
    for (auto* p : Shown(body))
        EXPECT_FLOAT_EQ(p->HealthInternal.Max(), 34.0f);
}

TEST_F(BossViewsTest, OnlyRealDamagePlaysTheHitSoundAndTrigger)
{
    BodyOwner owner;
    BossHealthView& body = Body(owner);
    BossDescription::BossPhase phase;
    body.Revive(phase);
    PartHealthUnitView* point = Shown(body).front();
    auto* animator = point->Owner().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The order matters: the zero hit and the heal come before the real hit, because the counter
    // and the trigger keep their state once set and would hide a false positive.
    HealthActions::Damage(static_cast<TeamTag*>(nullptr), point, 0.0f, point->Position());
    Frame();
    EXPECT_EQ(Recorder().CountStarted("PainPointHit"), 0u);
    EXPECT_FALSE(animator->GetBool("Hit"));
    HealthActions::Heal(static_cast<IHealthTransmitter*>(nullptr), point, 5.0f, point->Position());
    Frame();
    EXPECT_EQ(Recorder().CountStarted("PainPointHit"), 0u);
    HealthActions::Damage(static_cast<TeamTag*>(nullptr), point, 5.0f, point->Position());
    Frame();
    EXPECT_EQ(Recorder().CountStarted("PainPointHit"), 1u);
    // Still set a frame later, as the test controller has no transition to consume the trigger.
    EXPECT_TRUE(animator->GetBool("Hit"));
}

TEST_F(BossViewsTest, TheCountdownLabelWarnsAndPulsesOncePerLastSecond)
{
    TimerView& timer = TimerObject();
    // Falls from 0.3 to 0 over one second, which sets how long a pulse lasts.
    timer.PulseCurve = engine::AnimationCurve::Linear(0.0f, 0.3f, 1.0f, 0.0f);
    timer.TickAudioContext = Sound(Clip("Tick", 0.05f));
    auto* label = timer.TimerText();
    ASSERT_NE(label, nullptr);
    struct Step {
        float seconds;
        const char* text;
        bool warning;
        int pulses; // so far
    };
    // Seconds are cut, not rounded: 12.4 shows 12. The warning starts at 10.0 itself. 9.7 enters
    // second 9 and pulses again, while 9.2 is still in second 9 and adds nothing.
    const Step steps[] = {
        {12.4f, "00:12", false, 0},
        {10.0f, "00:10", true, 1},
        {9.7f, "00:09", true, 2},
        {9.2f, "00:09", true, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.seconds);
        timer.SetTime(s.seconds);
        EXPECT_EQ(label->Text(), s.text);
        EXPECT_EQ(label->color == timer.WarningColor, s.warning);
        EXPECT_EQ(timer.Pulses(), s.pulses);
        Frame();
    }
    EXPECT_EQ(Recorder().CountStarted("Tick"), 2u);
    EXPECT_TRUE(timer.IsPulsing());
    // Slightly longer than the one-second curve, so the last pulse has run out.
    Seconds(1.1);
    EXPECT_FALSE(timer.IsPulsing());
    EXPECT_NEAR(timer.Owner().LocalScale().x, 1.0f, 0.02f) << "the last frame's scale stays, the curve near its end";
}

TEST_F(BossViewsTest, TheFormatShowsMinutesAndSecondsWithoutHours)
{
    struct Case {
        const char* format;
        long long ms;
        const char* text;
    };
    // 59'999 ms stays at 59 seconds because fractions are dropped. 3'725'000 ms is 62 minutes 5
    // seconds, and without an hours field the minutes wrap to 02. Negative time shows as zero.
    const Case cases[] = {
        {"mm\\:ss", 0, "00:00"},
        {"mm\\:ss", 59'999, "00:59"},
        {"mm\\:ss", 61'000, "01:01"},
        {"mm\\:ss", 3'725'000, "02:05"}, // 1 h 2 min 5 s
        {"m\\:ss", 61'000, "1:01"},
        {"mm\\:ss", -500, "00:00"},
    };
    for (const Case& c : cases) {
        char out[32];
        const size_t n = TimerView::Format(c.format, c.ms, out, sizeof out);
        // The string is built from the returned length, so the check covers that length as well as
        // the characters.
        EXPECT_EQ(std::string(out, n), c.text) << c.format << " " << c.ms;
    }
}

class AcidTest : public BossViewsTest {
protected:
    BossGunView& Gun(std::vector<float>& splashes)
    {
        auto* gun = prefabs.Instantiate<BossGunView>(*registry.Load<engine::templates::Template>("Templates/Boss/Gun"));
        EXPECT_NE(gun, nullptr);
        // Ten units to the left of the spider at the same height, so a shot has 9 units to cover
        // to the box's near edge at x -6.
        gun->Owner().SetPosition({-15.0f, 10.0f});
        gun->Aoe = registry.Load<engine::templates::Template>("Templates/Boss/Splash");
        // The gun reports splash damage through this callback. The vector is held by reference and
        // must outlive the gun's use.
        gun->Init(&spider, enemiestest::SpiderMask, [&splashes](float damage) { splashes.push_back(damage); },
                  Sound(Clip("Throw", 0.05f)), Sound(Clip("AcidWall", 0.05f)));
        return *gun;
    }
    BossDescription::BossPhase Phase()
    {
        BossDescription::BossPhase phase;
        phase.ProjectileDescription = registry.Load<ProjectileDescription>("Data/Acid");
        // Direct and splash damage differ, 7 against 3, so a test can tell from the numbers which
        // path was taken.
        phase.ProjectileDamage = 7.0f;
        phase.AcidDamage = 3.0f;
        phase.AcidZone = 3.0f;
        phase.AwaitingTimeBeforeAcid = 0.1f;
        // With 30 seconds after a throw, a run of 1.5 seconds contains a single one.
        phase.AwaitingTimeAfterAcid = 30.0f;
        return phase;
    }
};

TEST_F(AcidTest, ADirectHitDealsOnlyTheProjectileDamage)
{
    std::vector<float> splashes;
    BossGunView& gun = Gun(splashes);
    gun.StartPhase(Phase());
    Seconds(1.5);
    // 500 - 7 = 493: the splash of 3 is neither added to the hull nor reported.
    EXPECT_FLOAT_EQ(spider.hull.Current(), 493.0f);
    EXPECT_TRUE(splashes.empty());
    EXPECT_EQ(Recorder().CountStarted("Throw"), 1u);
    EXPECT_EQ(Recorder().CountStarted("AcidWall"), 0u);
}

TEST_F(AcidTest, AWallHitBesideTheSpiderSplashesItOnce)
{
    engine::SceneObject& wall = scene.CreateObject("Wall");
    wall.SetLayer(bosstest::WallLayer);
    // The wall covers x from -8.25 to -7.75, between gun and spider. The spider's near edge at -6
    // is 2.25 from the face the shot meets, within the acid zone of 3.
    wall.SetPosition({-8.0f, 10.0f});
    wall.AddComponent<engine::Rigidbody>(engine::BodyType::Static);
    wall.AddComponent<engine::BoxCollider>(engine::Vec2{0.5f, 4.0f});
    std::vector<float> splashes;
    BossGunView& gun = Gun(splashes);
    gun.StartPhase(Phase());
    Seconds(1.5);
    // The splash arrives through the callback alone; the gun does not touch the hull itself, so it
    // stays full.
    EXPECT_FLOAT_EQ(spider.hull.Current(), 500.0f);
    ASSERT_EQ(splashes.size(), 1u);
    EXPECT_FLOAT_EQ(splashes.front(), 3.0f);
    EXPECT_EQ(Recorder().CountStarted("AcidWall"), 1u);
    EXPECT_NE(scene.Find("Splash"), nullptr);
    gun.StopPhase();
    // Runs past the 30-second wait, the point at which a gun still in its phase would throw again.
    Seconds(31.0);
    EXPECT_EQ(Recorder().CountStarted("Throw"), 1u) << "a stopped gun throws no more";
}

TEST_F(BossViewsTest, StoppingAPhaseMidStrikePutsTheTentacleAtTheStrikePoint)
{
    auto* tentacle = prefabs.Instantiate<BossAttackTentacleView>(*registry.Load<engine::templates::Template>("Templates/Boss/Tentacle"));
    ASSERT_NE(tentacle, nullptr);
    tentacle->Owner().SetPosition({-30.0f, 10.0f});
    int hits = 0;
    tentacle->Init(enemiestest::SpiderMask, [&hits](const BossDescription::BossPhase&) { ++hits; }, &spider,
                   registry.Load<engine::templates::Template>("Templates/Boss/Zone"));
    BossDescription::BossPhase phase;
    phase.AttackSpeed = 0.5f;
    phase.MoveToOffsetSpeed = 100.0f;
    phase.AwaitingTimeBeforeAttack = 0.1f;
    tentacle->StartPhase(phase);
    // A result of 200 means the strike did not begin in time, so the next check stops the test
    // before the zone is used.
    const int frames = FramesUntilDone([&] { return tentacle->IsTriggered(); }, 200);
    ASSERT_LT(frames, 200);
    ASSERT_NE(tentacle->AttetionZone(), nullptr);
    EXPECT_TRUE(tentacle->AttetionZone()->ActiveSelf());
    // The zone sits at -5 + 1 = -4, the spider's far edge.
    EXPECT_FLOAT_EQ(tentacle->AttetionZone()->Position().x, spider.Position().x + 1.0f);
    Frames(10);
    // Shows that the tentacle, which began at x -30, is still well short of the spider, so the
    // later position comes from the stop and not from a finished strike.
    EXPECT_LT(tentacle->Owner().Position().x, -20.0f) << "mid-strike";
    tentacle->StopPhase();
    EXPECT_FALSE(tentacle->IsTriggered());
    EXPECT_FALSE(tentacle->AttetionZone()->ActiveSelf());
    Frame();
    // The strike point is -5 - 1 = -6, the spider's near edge at its own height. It is read after
    // a frame has run.
    EXPECT_FLOAT_EQ(tentacle->Owner().Position().x, spider.Position().x - 1.0f);
    EXPECT_FLOAT_EQ(tentacle->Owner().Position().y, spider.Position().y);
    // Leaves time for a late contact or a routine still running to show up before the hits are
    // counted.
    Frames(120);
    EXPECT_FALSE(tentacle->IsStriking());
    EXPECT_EQ(hits, 0) << "a disarmed tentacle that lands on the Spider hits nothing";
}

} // namespace
} // namespace durnhold
