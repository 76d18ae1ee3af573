// The small components designers attach to scene objects: animation-state plumbing, pause-stopped particles,
// contact timers and effects, and the key statistic's catch-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ComponentMethods.h"
#include "engine/templates/Template.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/components/AchievementResolver.h"
#include "game/core/components/DestroyAfterAnimation.h"
#include "game/core/components/EventAfterAnimation.h"
#include "game/core/components/EventBeforeAnimation.h"
#include "game/core/components/FxTriggerSpawner.h"
#include "game/core/components/ObjectActiveStateAnimatorHandler.h"
#include "game/core/components/StateMachineBroadcaster.h"
#include "game/core/components/TimeDependencyParticleSystem.h"
#include "game/core/components/TriggerTimer.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/save/GameSave.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "tests/game/core/save/PersistenceTestSupport.h"
#include "tests/game/core/save/NoSaves.h"

namespace durnhold {
namespace {

// Counts the calls that designer-wired events make on it.
class Probe final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Probe)
    template <class V>
    void Describe(V&)
    {
    }
    void Hit() { ++hits; }
    int hits = 0;
};

class SmallSceneComponentsTest : public testing::GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        // Designer-wired calls find their method by type name and method name, so this must run
        // before an event that uses HitOn is raised.
        engine::templates::ComponentMethods::Main().Register<Probe>("Probe", "Hit", &Probe::Hit);
        App().Start();
        engine::async::Scheduler::Main().Attach(App());
        physics = std::make_unique<engine::PhysicsWorld>();
        scene = &App().Scenes().CreateScene("Game", 3);
        App().Scenes().SetActive(*scene);
        // Idle, then Shown (tagged "Show"), then Gone (tagged "Gone"); every state tells its receivers.
        for (const char* name : {"Idle", "Shown", "Gone"}) {
            engine::AnimatorState state;
            state.Name = name;
            state.Tag = std::string(name) == "Shown" ? "Show" : std::string(name) == "Gone" ? "Gone" : "";
            // Without a broadcaster on the state, the components on the animated object would hear
            // nothing of its enters and exits.
            state.Behaviours.push_back(std::make_shared<StateMachineBroadcaster>());
            controller.States.push_back(std::move(state));
        }
    }
    void TearDown() override
    {
        // Scenes go first, while the scheduler and the physics world still exist: colliders are
        // removed from a live world, and components can end their waits. The app stops only after
        // the scheduler is detached from it.
        App().Scenes().UnloadAll();
        engine::async::Scheduler::Main().StopAll();
        engine::async::Scheduler::Main().Detach();
        physics.reset();
        App().Stop();
        GameDataTest::TearDown();
    }
    // Makes an object with a default box on the given layer. The tests pass its collider straight
    // to a relay, so its position matters only where a test compares positions.
    engine::SceneObject& Body(const char* name, int layer, engine::Vec2 at = {})
    {
        auto& o = scene->CreateObject(name);
        o.SetLayer(layer);
        o.SetPosition(at);
        o.AddComponent<engine::BoxCollider>();
        return o;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            App().RunFrame();
    }
    // The two names must stay equal to those registered in SetUp.
    static engine::ui::PersistentCall HitOn(const char* target) { return {target, "Probe", "Hit"}; }

    std::unique_ptr<engine::PhysicsWorld> physics;
    engine::Scene* scene = nullptr;
    engine::AnimatorController controller;
};

TEST_F(SmallSceneComponentsTest, ActiveStateHandlersSwitchTheirTargetOnlyAtTheirTaggedStatesAndTheBroadcasterSkipsInactiveChildren)
{
    using S = ObjectActiveStateAnimatorHandler::State;
    // Each row is read at three moments: after the first frame, after entering Shown, and after
    // moving on to Gone. The last one covers both leaving Shown and entering Gone. In the first
    // row the target is off at the start, on in Shown, and off again on leaving it.
    struct Case {
        const char* name;
        bool disableOnStart;
        S onEnter;
        const char* enterTag;
        S onExit;
        const char* exitTag;
        bool atStart, inShown, afterShown;
    } cases[] = {
        {"enable at enter, disable at exit", true, S::Enable, "Show", S::Disable, "Show", false, true, false},
        {"an empty tag never reacts", true, S::Enable, "", S::Disable, "", false, false, false},
        {"None never reacts", false, S::None, "Show", S::None, "Show", true, true, true},
        {"another tag", false, S::Disable, "Gone", S::None, "", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& body = scene->CreateObject(c.name);
        auto& animator = body.AddComponent<engine::Animator>();
        animator.SetController(&controller);
        engine::SceneObject& target = scene->CreateObject("Target", &body);
        engine::SceneObject& handlerObject = scene->CreateObject("Handler", &body);
        auto& handler = handlerObject.AddComponent<ObjectActiveStateAnimatorHandler>();
        handler.IsDisableOnStart = c.disableOnStart;
        // The path starts at the handler's object, goes up to the body and down to the sibling, so
        // the handler can switch the target off without switching off itself.
        handler.Target = "../Target";
        handler.OnEnterStateAnimator = c.onEnter;
        handler.EnterStateAnimationTag = c.enterTag;
        handler.OnExitStateAnimator = c.onExit;
        handler.ExitStateAnimationTag = c.exitTag;
        // IsDisableOnStart acts when the handler starts, which takes a frame.
        Frames(1);
        EXPECT_EQ(target.ActiveSelf(), c.atStart);
        animator.Play("Shown");
        // No frame runs between Play and this check: the state change reaches the handler inside
        // the call.
        EXPECT_EQ(target.ActiveSelf(), c.inShown);
        animator.Play("Gone");
        EXPECT_EQ(target.ActiveSelf(), c.afterShown);
        scene->Destroy(body);
        // Lets the destruction finish before the next row builds its own body.
        Frames(1);
    }

    // A receiver on an inactive child hears nothing.
    engine::SceneObject& body = scene->CreateObject("Body");
    auto& animator = body.AddComponent<engine::Animator>();
    animator.SetController(&controller);
    engine::SceneObject& target = scene->CreateObject("Target", &body);
    engine::SceneObject& sleeping = scene->CreateObject("Sleeping", &body);
    auto& handler = sleeping.AddComponent<ObjectActiveStateAnimatorHandler>();
    handler.Target = "../Target";
    handler.OnEnterStateAnimator = S::Disable;
    handler.EnterStateAnimationTag = "Show";
    // The handler starts while it is still active, so its later silence comes from being inactive
    // and not from missing its start.
    Frames(1);
    sleeping.SetActive(false);
    animator.Play("Shown");
    EXPECT_TRUE(target.ActiveSelf());
}

TEST_F(SmallSceneComponentsTest, TheBroadcasterIsPlacedOnStatesInTheControllersData)
{
    // The file is written before the Load below and names the behaviour by its $type, so this
    // covers the way a controller gets its broadcaster from data instead of from code as in SetUp.
    testing::WriteText(Registry().ContentRoot() / "Animations/Door.json", R"({ "$type": "AnimatorController", "States": [
        { "Name": "Closed" },
        { "Name": "Open", "Tag": "Show", "Behaviours": [ { "$type": "StateMachineBroadcaster" } ] } ] })");
    const auto* door = Registry().Load<engine::AnimatorController>("Animations/Door");
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(door->States.size(), 2u);
    ASSERT_EQ(door->States[1].Behaviours.size(), 1u);
    EXPECT_NE(dynamic_cast<StateMachineBroadcaster*>(door->States[1].Behaviours[0].get()), nullptr);
    engine::SceneObject& body = scene->CreateObject("Door");
    auto& animator = body.AddComponent<engine::Animator>();
    animator.SetController(door);
    auto& probe = body.AddComponent<Probe>();
    auto& before = body.AddComponent<EventBeforeAnimation>();
    before.Tag = "Show";
    before.OnEnter = {HitOn("")};
    Frames(1);
    // Only Open carries a broadcaster, and its tag matches the event's, so exactly one hit is
    // counted.
    animator.Play("Open");
    EXPECT_EQ(probe.hits, 1);
}

// The probe counts calls across three states: entering Shown gives 1, leaving it for Idle adds the
// two calls of OnExit and gives 3, and Gone destroys the body.
TEST_F(SmallSceneComponentsTest, TaggedStatesRaiseTheirEventsAndDestroyTheirObject)
{
    engine::SceneObject& body = scene->CreateObject("Body");
    auto& animator = body.AddComponent<engine::Animator>();
    animator.SetController(&controller);
    auto& probe = body.AddComponent<Probe>();
    auto& before = body.AddComponent<EventBeforeAnimation>();
    before.Tag = "Show";
    before.OnEnter = {HitOn("")};
    auto& after = body.AddComponent<EventAfterAnimation>();
    after.Tag = "Show";
    after.OnExit = {HitOn(""), HitOn("")};
    body.AddComponent<DestroyAfterAnimation>().TagName = "Gone";
    // A Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
    // reference could not be used.
    engine::Ref<engine::SceneObject> alive(&body);
    Frames(1);
    animator.Play("Shown");
    EXPECT_EQ(probe.hits, 1) << "entering Show";
    animator.Play("Idle");
    EXPECT_EQ(probe.hits, 3) << "leaving Show, both calls";
    animator.Play("Gone");
    // Play only asks for the destruction; the frame carries it out.
    Frames(1);
    EXPECT_FALSE(alive) << "entering Gone destroys the whole object";
}

// An effect playing at the pause is stopped and its object hidden, then shown again on resume
// without playing. An effect already stopped is not touched, so its object stays active
// throughout.
TEST_F(SmallSceneComponentsTest, APlayingEffectStopsAndHidesWithThePauseAndOneAlreadyStoppedStaysSo)
{
    struct Case {
        bool playingAtPause;
        bool activeInPause, activeAfter, playingAfter;
    } cases[] = {{true, false, true, false}, {false, true, true, false}};
    TimeSettings settings;
    TimeEntity clock(settings);
    clock.PostInit();
    // Only its address is used, as the identity of whoever paused; Play must be given the same one
    // to lift that pause.
    int owner = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playingAtPause);
        engine::SceneObject& fx = scene->CreateObject("Sparks");
        // The object is inactive while it is put together, so the follower has its clock before it
        // is enabled.
        fx.SetActive(false);
        auto& particles = fx.AddComponent<engine::ParticleSystem>();
        auto& follower = fx.AddComponent<TimeDependencyParticleSystem>();
        follower.Inject(&clock);
        fx.SetActive(true);
        Frames(1);
        if (c.playingAtPause)
            particles.Play();
        else
            particles.Stop();
        clock.Pause(&owner);
        EXPECT_EQ(fx.ActiveSelf(), c.activeInPause);
        EXPECT_FALSE(particles.IsPlaying());
        clock.Play(&owner);
        EXPECT_EQ(fx.ActiveSelf(), c.activeAfter);
        EXPECT_EQ(particles.IsPlaying(), c.playingAfter) << "the effect itself is not restarted";
        scene->Destroy(fx);
        Frames(1);
    }
}

// Contacts are sent through the relay by hand, and the rows share one timer, so each row starts
// from the state the row before it left.
TEST_F(SmallSceneComponentsTest, ATriggerTimerRunsOncePerContactOfItsLayersAndCanRunAgainAfterItEndsOrIsSwitchedOff)
{
    engine::SceneObject& zone = Body("Zone", 0);
    auto& relay = zone.AddComponent<Trigger>();
    auto& probe = zone.AddComponent<Probe>();
    auto& timer = zone.AddComponent<TriggerTimer>();
    timer.Time = 1.0f;
    // Bit 8 is the hero's layer; the rock on layer 3 falls outside the mask.
    timer.PlayerLayer = 1u << 8;
    timer.OnTimeEnd = {HitOn("")};
    engine::Collider& hero = *Body("Hero", 8).GetComponent<engine::Collider>();
    engine::Collider& rock = *Body("Rock", 3).GetComponent<engine::Collider>();
    Frames(1);

    struct Step {
        const char* what;
        engine::Collider* contact;
        float seconds;
        bool started;
        int hits;
    } steps[] = {
        {"another layer starts nothing", &rock, 2.0f, false, 0},
        {"the hero starts it", &hero, 0.5f, true, 0},
        {"a second contact neither restarts nor extends it", &hero, 0.6f, false, 1},
        {"after it ended, it runs again", &hero, 1.1f, false, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        relay.InvokeEnter(*s.contact);
        // Converts seconds to frames at 60 a second; the added 0.5 rounds to the nearest, so 0.6 s
        // gives 36 frames even if the product falls slightly short.
        Frames(static_cast<int>(s.seconds * 60.0f + 0.5f));
        EXPECT_EQ(timer.TimerStarted(), s.started);
        EXPECT_EQ(probe.hits, s.hits);
    }

    // Switched off during the wait: the wait ends with it, and it can run again.
    relay.InvokeEnter(hero);
    ASSERT_TRUE(timer.TimerStarted());
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.TimerStarted());
    // 90 frames are 1.5 s, longer than the whole wait, so a wait that had survived the switch-off
    // would have raised the count to 3.
    Frames(90);
    EXPECT_EQ(probe.hits, 2);
    timer.SetEnabled(true);
    relay.InvokeEnter(hero);
    Frames(90);
    EXPECT_EQ(probe.hits, 3);
}

// The point is a child at (0, 2) of a zone at (5, 0), so the effect must appear at (5, 2) in the
// world whatever the contact's position; that position changes the rotation alone.
TEST_F(SmallSceneComponentsTest, AnEffectSpawnerMakesItsEffectAtItsPointFacingTheContactAndLeavesItsRelayWhenItGoes)
{
    testing::WriteText(Registry().ContentRoot() / "Fx.json", R"({ "$type": "Template", "Name": "Puff" })");
    const auto* fx = Registry().Load<engine::templates::Template>("Fx");
    ASSERT_NE(fx, nullptr);
    engine::SceneObject& zone = Body("Zone", 0, {5.0f, 0.0f});
    auto& relay = zone.AddComponent<Trigger>();
    engine::SceneObject& point = scene->CreateObject("Point", &zone);
    point.SetLocalPosition({0.0f, 2.0f});
    // Switched off while the spawner's fields are filled in, so it is enabled with its paths and
    // prefab already set.
    zone.SetActive(false);
    auto& spawner = zone.AddComponent<FxTriggerSpawner>();
    spawner.Trigger = "";
    spawner.SpawnPoint = "Point";
    spawner.FxPrefab = fx;
    spawner.CanBeReversed = true;
    zone.SetActive(true);

    // Rotation stays 0 only for a contact to the left of x = 5. One at exactly 5 counts with those
    // on the right and gives 180.
    struct Case {
        float otherX;
        float rotation;
    } cases[] = {{3.0f, 0.0f}, {5.0f, 180.0f}, {8.0f, 180.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.otherX);
        engine::SceneObject& other = Body("Other", 8, {c.otherX, 0.0f});
        relay.InvokeEnter(*other.GetComponent<engine::Collider>());
        engine::SceneObject* puff = scene->Find("Puff");
        ASSERT_NE(puff, nullptr);
        // The effect stands at the scene's root, so it does not move or vanish with the zone.
        EXPECT_EQ(puff->Parent(), nullptr);
        EXPECT_FLOAT_EQ(puff->Position().x, 5.0f);
        EXPECT_FLOAT_EQ(puff->Position().y, 2.0f);
        EXPECT_FLOAT_EQ(puff->Rotation(), c.rotation);
        // The next row looks the effect up by name, so this one must be gone or Find could return
        // it with the old rotation.
        scene->Destroy(*puff);
        scene->Destroy(other);
        Frames(1);
    }

    // Destroys the component alone. The zone and its relay live on, so the spawner must take
    // itself out of the relay's list.
    scene->Destroy(spawner);
    Frames(1);
    EXPECT_TRUE(relay.HandlerEnter().empty()) << "a relay that outlives it never calls it";
}

using testing::NoSaves;

// The statistic gets the fixed value 5, not the number of keys: 4 keys leave it at 0, while 5 and
// 9 both give 5. Without a chosen profile even 9 keys leave it at 0.
TEST_F(SmallSceneComponentsTest, TheKeyStatisticIsSetToFiveOnlyForAChosenProfileWithMoreThanFourKeys)
{
    SdkController::Prewarm();
    const Stat* keys = Registry().Load<Stat>("Stats/Counted");
    ASSERT_NE(keys, nullptr);
    ProfileEntity::Factory factory;
    NoSaves saves;
    ProfileEntityContainer profiles(factory, saves);
    profiles.CreateProfile("1", 0);
    struct Case {
        bool chosen;
        int keyQuantity;
        int expected;
    } cases[] = {{true, 4, 0}, {true, 5, 5}, {true, 9, 5}, {false, 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyQuantity);
        // Statistics outlast the resolver of each row; without this reset the last row would still
        // read the 5 of the row before.
        SdkController::StatSet(keys, 0);
        profiles.ProfileAt(0)->KeyQuantity = c.keyQuantity;
        profiles.ChooseEntity = c.chosen ? profiles.ProfileAt(0) : nullptr;
        engine::SceneObject& object = scene->CreateObject("Resolver");
        // Kept inactive until the statistic and the profiles are in place, because the resolver
        // does its work once the object is active.
        object.SetActive(false);
        auto& resolver = object.AddComponent<AchievementResolver>();
        resolver.KeyStat = keys;
        resolver.Inject(&profiles);
        object.SetActive(true);
        Frames(1);
        EXPECT_EQ(SdkController::StatGet(keys), c.expected);
        scene->Destroy(object);
        Frames(1);
    }
}

} // namespace
} // namespace durnhold
