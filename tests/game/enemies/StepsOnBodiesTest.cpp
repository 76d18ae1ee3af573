// Steps and their descriptions on real bodies in a running headless game: contact attacks by damage tier,
// fixed-step moves, landings (a kamikaze landing on the Spider's body included), the two self-destructions.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/contacts/Collision.h"
#include "game/enemies/abilities/DestroySelfAbility.h"
#include "game/enemies/abilities/KamikazeDestroyAbility.h"
#include "game/enemies/abilities/LandingUnitAbility.h"
#include "game/enemies/abilities/MovingToParentWaypoint.h"
#include "game/enemies/abilities/MovingToWaypointOrCollisionAbility.h"
#include "game/enemies/conditions/WaypointPositionTarget.h"
#include "game/enemies/conditions/WhileConditionExecutor.h"
#include "game/enemies/descriptions/AttackUnitAbilityDescription.h"
#include "game/enemies/descriptions/CreateEnemyUnitAbilityDescription.h"
#include "game/enemies/descriptions/MoveToWaypointAbilityDescriptionData.h"
#include "game/enemies/descriptions/KamikazeUnitAbilityDescription.h"
#include "game/enemies/descriptions/MoveToWaypointAbilityWithSpeedDescriptionData.h"
#include "game/units/UnitView.h"
#include "tests/game/enemies/EnemiesTestSupport.h"
#include "tests/game/enemies/EnemyRunSupport.h"

namespace durnhold {
namespace {

using namespace enemiestest;
using engine::async::Task;

// The roster's tier rises one a frame while the rule is this short, and stays once it is 0.
void RaiseTierTo(FoeEntity& roster, EnemyWaveSettings& waves, int tier, const std::function<void()>& frame)
{
    // A frame is longer than 0.001 s, hence one tier a frame. The loop can only raise: at or above
    // the wanted tier it runs no frame and just sets the rule to 0. The callback must really
    // advance the game, or the loop does not end.
    waves.SecondsForEvolutionTier = 0.001f;
    while (roster.DamageTier() < tier)
        frame();
    waves.SecondsForEvolutionTier = 0.0f;
}

// Steps by Speed until the enemy stands within 0.1 of the point, one step a frame.
std::unique_ptr<MoveToWaypointAbilityWithSpeedDescriptionData> StepperToThePoint()
{
    auto stepper = std::make_unique<MoveToWaypointAbilityWithSpeedDescriptionData>();
    auto executor = std::make_unique<WhileConditionExecutor<PointAndSpeed>>();
    // The test holds once the enemy is near enough; inverted, it keeps the While going as long as
    // the enemy is still away from the point.
    executor->IsNot = true;
    executor->MillisecondsBetweenIteration = 0;
    stepper->Executor = std::move(executor);
    stepper->Target.push_back(std::make_unique<WaypointPositionTarget>());
    return stepper;
}

TEST_F(EnemyRunTest, AContactAttackOnTheSpiderDealsTheDamageOfTheTier)
{
    SpiderBody({0, 0});
    UnitEntity& attacker = Enemy({-1.45f, 0});
    RunFrames(2); // a physics step makes the contact
    ASSERT_FALSE(attacker.Contacts().empty());

    AttackUnitAbilityDescription attack;
    struct Row {
        int tier;
        float health; // the Spider's after the hit
    };
    // Health is not reset between rows, so their order counts: tier 0 takes 4 from 100 and leaves
    // 96, tier 5 takes 6 more and leaves 90.
    for (const Row row : {Row{0, 96}, Row{5, 90}}) {
        SCOPED_TRACE(row.tier);
        RaiseTierTo(roster, waves, row.tier, [&] { RunFrame(); });
        EXPECT_EQ(roster.DamageTier(), row.tier);
        Task<void> hit = attack.Execute(ContextOf(attacker), SpiderMask, "");
        EXPECT_TRUE(hit.IsSucceeded());
        EXPECT_FLOAT_EQ(spider.health.Current(), row.health);
    }

    // Away from the body there is no victim: no damage.
    attacker.SetPosition({-6, 0});
    RunFrames(2);
    Task<void> miss = attack.Execute(ContextOf(attacker), SpiderMask, "");
    EXPECT_TRUE(miss.IsSucceeded());
    EXPECT_FLOAT_EQ(spider.health.Current(), 90);
}

TEST_F(EnemyRunTest, AnAttackFromAboveWithCheckReflectYTurnsTheAttackerUpsideDownBeforeTheHit)
{
    SpiderBody({-5, 0}); // left of the wall's line, where no sweep takes the attacker for a stray
    UnitEntity& above = Enemy({-5, 1.45f});
    RunFrames(2);
    ASSERT_FALSE(above.Contacts().empty());
    AttackUnitAbilityDescription attack;
    // The attacker stands 1.45 above the body's centre, which counts as from above. The turn is
    // the view's y scale going to -1, and the damage stays that of tier 0: 100 - 4 = 96.
    attack.CheckReflectY = true;
    Task<void> hit = attack.Execute(ContextOf(above), SpiderMask, "");
    EXPECT_TRUE(hit.IsSucceeded());
    EXPECT_EQ(above.View()->Owner().LocalScale().y, -1.0f);
    EXPECT_FLOAT_EQ(spider.health.Current(), 96.0f);
    RunFrames(2);
    EXPECT_EQ(above.View()->Owner().LocalScale().y, -1.0f) << "nothing here sets it back";
}

TEST_F(EnemyRunTest, TheKamikazeTouchKillsItsOwnUnitOnlyOnALayerOfItsMask)
{
    SpiderBody({-5, 0});
    struct Row {
        engine::LayerMask mask;
        bool dies;
    };
    // Both rows touch the same kind of Spider body; the first mask lacks the Spider's layer, so
    // the contact is there but does not count.
    for (const Row row : {Row{engine::LayerMask{1} << 3, false}, Row{SpiderMask, true}}) {
        SCOPED_TRACE(row.dies);
        UnitEntity& bomber = Enemy({-6.45f, 0});
        RunFrames(2);
        ASSERT_FALSE(bomber.Contacts().empty());
        // The Ref turns null once the unit is destroyed, so the check below can accept both a unit
        // already gone and a dead one still present; the plain reference could not be read in the
        // first case.
        const engine::Ref<UnitEntity> held(&bomber);
        KamikazeUnitAbilityDescription touch;
        Task<void> run = touch.Execute(ContextOf(bomber), row.mask, "");
        EXPECT_TRUE(run.IsSucceeded());
        EXPECT_EQ(!held || held->IsDead(), row.dies);
        EXPECT_FLOAT_EQ(spider.health.Current(), 100.0f) << "it hurts only itself";
        roster.CleanUp(/*isSilent*/ true, /*isForce*/ false);
        RunFrames(3);
    }
}

TEST_F(EnemyRunTest, AChildIsLinkedToItsCreatorOnlyWhenItsKindGoesWithTheParent)
{
    UnitEntity& creator = Enemy({-8, 0});
    CreateEnemyUnitAbilityDescription create;
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked);
        kind.IsDeatroyAdterParentDeath = linked;
        const std::size_t before = roster.EnemyEntities().size();
        Task<void> made = create.Execute(ContextOf(creator), &kind, "");
        EXPECT_TRUE(made.IsSucceeded());
        ASSERT_EQ(roster.EnemyEntities().size(), before + 1);
        UnitEntity& child = *roster.EnemyEntities().back();
        EXPECT_EQ(child.Position(), creator.Position()) << "where its creator stands";
        // GetParent answers with the unit itself when there is no link, so a child without a
        // parent is told by comparing, not by a null.
        EXPECT_EQ(roster.GetParent(child), linked ? static_cast<IUnitEntity*>(&creator) : static_cast<IUnitEntity*>(&child));
    }
    // A refused creation is not an error: the task still succeeds, and the unchanged size of the
    // roster is what shows that no child was made.
    roster.SetCanSpawning(false);
    const std::size_t before = roster.EnemyEntities().size();
    Task<void> refused = create.Execute(ContextOf(creator), &kind, "");
    EXPECT_TRUE(refused.IsSucceeded());
    EXPECT_EQ(roster.EnemyEntities().size(), before) << "refused by the roster";
    roster.SetCanSpawning(true);
}

TEST_F(EnemyRunTest, AWalkThatTouchesTheLayerOnTheWayStopsThereAndOneThatDoesNotReachesItsPoint)
{
    WaypointData far;
    // The step is given just the WaypointData; the position is that of the scene's Waypoint, which
    // the roster can look up once it has been added here.
    const engine::Ref<Waypoint> waypoint(&WaypointAt(far, {-2, 0}));
    roster.AddWaypoints(std::span<const engine::Ref<Waypoint>>(&waypoint, 1));
    SpiderBody({-6, 0}, {1, 4});
    kind.MovementSpeed = 4;
    MoveToWaypointAbilityDescriptionData walk;
    auto executor = std::make_unique<WhileConditionExecutor<engine::Vec2>>();
    executor->IsNot = true;
    executor->MillisecondsBetweenIteration = 20;
    walk.Executor = std::move(executor);
    walk.Target.push_back(std::make_unique<WaypointPositionTarget>());
    struct Row {
        engine::LayerMask stopsOn;
        bool stopsAtTheBody;
    };
    // The body is centred at -6 with a half-width of 0.5, so its left side is at -6.5, and the
    // walker's own half-width of 0.5 stops its centre near -7.0. With the other mask the same body
    // does not end the walk, which goes on to within 0.15 of (-2, 0).
    for (const Row row : {Row{SpiderMask, true}, Row{engine::LayerMask{1} << 3, false}}) {
        SCOPED_TRACE(row.stopsAtTheBody);
        UnitEntity& walker = Enemy({-12, row.stopsAtTheBody ? 0.0f : 8.0f}); // the second passes well over the body
        MovingToWaypointOrCollisionAbility step;
        step.CollisionObjectLayer = row.stopsOn;
        step.Waypoint = &far;
        step.Description = &walk;
        Task<void> run = step.Execute(ContextOf(walker));
        FramesUntil([&] { return run.IsCompleted(); }, 600);
        EXPECT_TRUE(run.IsSucceeded());
        if (row.stopsAtTheBody)
            EXPECT_NEAR(walker.Position().x, -6.5f - 0.5f, 0.15f) << "at the body's side";
        else
            EXPECT_LT(engine::Vec2::Distance(walker.Position(), {-2, 0}), 0.15f) << "over the body's top, at the point";
        roster.CleanUp(/*isSilent*/ true, /*isForce*/ false);
        RunFrames(3);
    }
}

TEST_F(EnemyRunTest, AChildWalksToOneOfItsParentsWaypoints)
{
    // The parent's view carries two waypoints; a unit without parent uses its own (none: the step fails).
    UnitEntity& parent = Enemy({-8, 0});
    WaypointData left, right;
    parent.View()->Waypoints = {engine::Ref<Waypoint>(&WaypointAt(left, {-9, 1})), engine::Ref<Waypoint>(&WaypointAt(right, {-7, 1}))};
    kind.IsDeatroyAdterParentDeath = true;
    auto* child = dynamic_cast<UnitEntity*>(roster.CreateEnemy(&kind, {-8, 3}, {}, &parent));
    ASSERT_NE(child, nullptr);
    // This description records the target and moves nothing, so the child stays where it is and
    // the step can be repeated from the same state.
    RecordingDescription<engine::Vec2> walk;
    MovingToParentWaypoint step;
    step.Description = &walk;
    // The waypoint is picked anew for each run. With even odds, the chance that 20 runs go to the
    // same side is 2 in 2^20, about one in half a million, so both bounds on leftCount hold in
    // practice.
    for (int i = 0; i < 20; ++i) {
        Task<void> run = step.Execute(ContextOf(*child));
        RunFrame();
        EXPECT_TRUE(run.IsSucceeded());
    }
    ASSERT_EQ(walk.values.size(), 20u);
    int leftCount = 0;
    for (const engine::Vec2 at : walk.values) {
        EXPECT_TRUE(at == (engine::Vec2{-9, 1}) || at == (engine::Vec2{-7, 1}));
        leftCount += at.x == -9 ? 1 : 0;
    }
    EXPECT_GT(leftCount, 0);
    EXPECT_LT(leftCount, 20);

    // A unit without a parent falls back to its own view, which has no waypoints here. The failure
    // arrives through the task: Result rethrows it, and the message names the empty field.
    UnitEntity& loner = Enemy({-12, 0});
    Task<void> failed = step.Execute(ContextOf(loner));
    RunFrame();
    ASSERT_TRUE(failed.IsFaulted());
    try {
        failed.Result();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("field 'UnitWaypoints'"), std::string::npos) << e.what();
    }
}

TEST_F(EnemyRunTest, AFixedStepOfHalfAUnitTowardAPointAThirdOfAUnitAwayEndsBeyondIt)
{
    UnitEntity& walker = Enemy({-5, 2});
    MoveToWaypointAbilityWithSpeedDescriptionData stepper;
    // The step length is not cut to the distance left: 0.3 away with a step of 0.5, the walker
    // goes from -5 to -5.5, which is 0.2 past the point. Without an executor it is a single step,
    // done inside the call.
    Task<void> step = stepper.Execute(ContextOf(walker), PointAndSpeed{{-5.3f, 2}, 0.5f}, "");
    EXPECT_TRUE(step.IsSucceeded());
    EXPECT_NEAR(walker.Position().x, -5.5f, 1e-5f);
    EXPECT_NEAR(walker.View()->Owner().Position().x, -5.5f, 1e-5f) << "the body moved with it";
    EXPECT_FLOAT_EQ(walker.Position().y, 2.0f);
}

TEST_F(EnemyRunTest, ALandingAlongYKeepsTheEnemysOwnX)
{
    WaypointData landingPoint;
    const engine::Ref<Waypoint> waypoint(&WaypointAt(landingPoint, {5, -3}));
    roster.AddWaypoints(std::span<const engine::Ref<Waypoint>>(&waypoint, 1));
    auto stepper = StepperToThePoint();
    auto landing = std::make_unique<LandingUnitAbility>();
    landing->Waypoint = &landingPoint;
    // From 10 down to -3 are 13 units, 26 whole steps of 0.5, so the landing ends right on its
    // point. Steps keep their full length, so a remainder of 0.25 would swing from one side of the
    // point to the other and never come within 0.1.
    landing->Speed = 0.5f;
    landing->LandingAxis = Axis::Y;
    // The landing gets a plain pointer, so stepper must stay alive as long as an enemy can still
    // run this behaviour.
    landing->Description = stepper.get();
    behaviour.Abilities.push_back(std::move(landing));

    UnitEntity& lander = Enemy({-8, 10});
    const int frames = FramesUntil([&] { return lander.Position().y <= -3.0f + 0.1f; }, 100);
    EXPECT_LT(frames, 100);
    RunFrames(3);
    EXPECT_NEAR(lander.Position().x, -8.0f, 1e-4f);
    EXPECT_NEAR(lander.Position().y, -3.0f, 1e-4f);
    EXPECT_TRUE(ContextOf(lander).CanStartDeathBehaviour);
}

TEST_F(EnemyRunTest, AKamikazeLandingHitsTheSpiderShowsTheBlastAndDies300MsLaterWithoutItsDeathSteps)
{
    WaypointData landingPoint;
    const engine::Ref<Waypoint> waypoint(&WaypointAt(landingPoint, {0, -6}));
    roster.AddWaypoints(std::span<const engine::Ref<Waypoint>>(&waypoint, 1));
    TestReceiver& body = SpiderBody({-8, 0});
    auto stepper = StepperToThePoint();
    auto landing = std::make_unique<LandingUnitAbility>();
    landing->Waypoint = &landingPoint;
    landing->Speed = 0.25f;
    landing->LandingAxis = Axis::Y;
    landing->Description = stepper.get();
    landing->IsKamikaze = true;
    // The landing has its own flat damage, 100 - 7 = 93, instead of the 4 of the kind's tier 0.
    // The body at y 0 lies between the start at 4 and the point at -6, so the contact comes first.
    landing->Damage = 7;
    landing->Layer = SpiderMask;
    behaviour.Abilities.push_back(std::move(landing));
    auto deathStep = std::make_unique<ScriptedStep>();
    // Taken before the move below: afterwards deathStep is null and the list owns the step, which
    // this reference still reaches.
    ScriptedStep& death = *deathStep;
    behaviour.OnDeathAbilities.push_back(std::move(deathStep));

    const engine::Ref<UnitEntity> lander(&Enemy({-8, 4}));
    FramesUntil([&] { return spider.health.Current() < 100.0f; }, 200);
    ASSERT_FLOAT_EQ(spider.health.Current(), 93.0f);
    ASSERT_TRUE(lander);
    EXPECT_TRUE(AnimatorOf(*lander).GetBool("Kamikaze"));
    EXPECT_GT(lander->Position().y, 0.0f) << "it stopped at the body's top, far from its point";
    EXPECT_FALSE(body.asked.empty());
    const double hitAt = engine::Time::RealTime();

    FramesUntil([&] { return !lander || lander->IsDead(); }, 100);
    EXPECT_NEAR(engine::Time::RealTime() - hitAt, 0.3, 1.5 * Frame);
    RunFrames(5);
    EXPECT_EQ(death.runs, 0) << "the death steps did not run";
    EXPECT_FALSE(roster.HasEnemy());
    EXPECT_FLOAT_EQ(spider.health.Current(), 93.0f) << "one hit";
}

TEST_F(EnemyRunTest, SelfDestructionTurnsCollidersOffAtOncePlaysTheSoundAndDestroysTheEnemyOnTime)
{
    struct Row {
        float sound, destroy;     // AwaitedSoundPlay, AwaitedBetweenDestroy
        double soundAt, goneAt;   // s of real time after the start
    };
    // Both delays count from the start and do not add up: with 0.2 and 0.5 the enemy is gone at
    // 0.5, not 0.7. When the sound is due later than the destruction, as with 0.8 and 0.5, the
    // destruction waits for it, so the larger value decides.
    for (const Row row : {Row{0.2f, 0.5f, 0.2, 0.5}, Row{0.8f, 0.5f, 0.8, 0.8}}) {
        SCOPED_TRACE(row.sound);
        // The clip has the same name in both rows, so a start left over from the first would end
        // the second row's wait at once.
        Recorder().Clear();
        UnitEntity& enemy = Enemy({-4, 0});
        engine::SceneObject& hitbox = enemy.View()->Owner().OwnerScene().CreateObject("Hitbox", &enemy.View()->Owner());
        auto& hitboxCollider = hitbox.AddComponent<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f});
        enemy.View()->Trigger = &hitbox.AddComponent<Collision>();
        auto* bodyCollider = enemy.View()->Owner().GetComponent<engine::BoxCollider>();
        DestroySelfAbility step;
        step.AwaitedSoundPlay = row.sound;
        step.AwaitedBetweenDestroy = row.destroy;
        step.ClipContext = Sound(Clip("Boom", 0.1f));
        const engine::Ref<UnitEntity> held(&enemy);

        const double start = engine::Time::RealTime();
        Task<void> run = step.Execute(ContextOf(enemy));
        // No frame has run yet: the colliders and the Death state switch within the call, so the
        // dying enemy stops colliding before the delays begin.
        EXPECT_FALSE(bodyCollider->Enabled());
        EXPECT_FALSE(hitboxCollider.Enabled());
        EXPECT_TRUE(AnimatorOf(enemy).GetBool("Death"));
        FramesUntil([&] { return Recorder().CountStarted("Boom") > 0; }, 200);
        EXPECT_NEAR(engine::Time::RealTime() - start, row.soundAt, 1.5 * Frame);
        FramesUntil([&] { return !held || held->IsDead(); }, 200);
        EXPECT_NEAR(engine::Time::RealTime() - start, row.goneAt, 1.5 * Frame);
        EXPECT_TRUE(run.IsCompleted());
        roster.CleanUp(/*isSilent*/ true, /*isForce*/ false);
        RunFrames(3);
    }
}

TEST_F(EnemyRunTest, TheBlastDealsTheTiersDamageTimesItsMultiplierToEveryVictimInItsRadius)
{
    kind.Damage = {5, 8, 12};
    UnitEntity& bomber = Enemy({-10, 0});
    TargetHealth near{100}, far{100};
    // The radius is 2 around (-10, 0): the first two bodies have their centres 1.5 away, while the
    // third is 6 above and even its lower side is 5.5 away. Separate receivers show who was hit.
    SpiderBody({-11.5f, 0}, {1, 1}).receiver = &near;
    SpiderBody({-10, 1.5f}, {1, 1}).receiver = &spider;
    SpiderBody({-10, 6}, {1, 1}).receiver = &far;
    RunFrames(2);
    RaiseTierTo(roster, waves, 7, [&] { RunFrame(); });

    KamikazeDestroyAbility blast;
    blast.Radius = 2;
    // At tier 7 the kind's damage is 12, doubled by the multiplier to 24, so a victim in reach
    // goes from 100 down to 76.
    blast.Damages = {MaskDamage{SpiderMask, 2.0f}};
    blast.AwaitedBetweenDestroy = 0;
    const engine::Ref<UnitEntity> held(&bomber);
    Task<void> run = blast.Execute(ContextOf(bomber));
    EXPECT_FLOAT_EQ(near.health.Current(), 76.0f);
    EXPECT_FLOAT_EQ(spider.health.Current(), 76.0f);
    EXPECT_FLOAT_EQ(far.health.Current(), 100.0f);
    EXPECT_TRUE(!held || held->IsDead()) << "then it destroys itself";
}

} // namespace
} // namespace durnhold
