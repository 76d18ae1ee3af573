// Dust from broken blocks: the payment's particles, one per frame; the table with the loot multiplier; the
// single credit of each particle at its arrival or at the end of its lifetime; the chase beside a walking
// machine; the HUD counter; and the designer values that would make a flight never end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/spider/dust/DustAdditive.h"
#include "game/spider/dust/DustAdditiveHeroAnimation.h"
#include "game/spider/dust/DustCounter.h"
#include "game/spider/dust/DustDescription.h"
#include "game/spider/dust/DustMoving.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/ui/localization/Localization.h"
#include "game/ui/localization/LocalizationTable.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"
#include "game/worldgen/settings/BlockDescription.h"
#include "tests/game/core/save/PersistenceTestSupport.h"
#include "tests/game/wall/WallTestSupport.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/AllocationWindow.h"
#include "tests/game/core/save/NoSaves.h"

namespace durnhold {
namespace {

using testing::NoSaves;

// Flights run in a real but otherwise empty scene and advance only when a test calls Frames, so
// each step can be checked between two frames. The description and the hero are members handed
// over by pointer: a test changes them in place, usually before it calls Moving, and they outlive
// the components because TearDown unloads the scene first.
class DustTest : public testing::GameDataTest {
protected:
    void WriteContent(const std::filesystem::path& content) override
    {
        testing::WriteAchievementContent(content);
        // A template without components is enough for a particle's object. The tests that load it
        // need a pooled object behind the flight; the others leave ProjectilePrefab alone and read
        // the flight records only.
        testing::WriteText(content / "Templates" / "Mote.json", R"({ "$type": "Template", "Name": "Mote", "Components": [] })");
    }
    void SetUp() override
    {
        // The base goes first because App(), used from the next line on, is set up by it.
        GameDataTest::SetUp();
        App().Start();
        // The main scheduler is shared by the whole process, so it is tied to this test's app here
        // and released again in TearDown.
        engine::async::Scheduler::Main().Attach(App());
        scene = &App().Scenes().CreateScene("Game", 3);
        App().Scenes().SetActive(*scene);
        description.Speed = {18.0f, 20.0f};
        description.Offset = {1.0f, 3.0f};
        // A straight line from (0, 0) to (1, 1) gives back its input, so no easing bends the
        // progress of a flight.
        description.SpeedCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        hero.position = {-4.0f, 0.0f};
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse. The scene goes first, while the description and the hero its
        // components point to still exist, then the scheduler lets go of the app before the app
        // stops.
        App().Scenes().UnloadAll();
        engine::async::Scheduler::Main().StopAll();
        engine::async::Scheduler::Main().Detach();
        App().Stop();
        GameDataTest::TearDown();
    }
    // Builds the component on an inactive object and activates it last, so whatever runs on
    // activation already finds its description and its hero.
    DustMoving& Moving()
    {
        engine::SceneObject& object = scene->CreateObject("Dust");
        object.SetActive(false);
        auto& moving = object.AddComponent<DustMoving>();
        moving.Description = &description;
        moving.SetHero(&hero);
        object.SetActive(true);
        return moving;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            App().RunFrame();
    }
    // Counts of the flights made so far, in the order they were made.
    static std::vector<int> Counts(const DustMoving& moving)
    {
        std::vector<int> counts;
        for (const DustMoving::Flight& flight : moving.Flights())
            if (flight.inUse)
                counts.push_back(flight.count);
        return counts;
    }

    engine::Scene* scene = nullptr;
    DustDescription description;
    walltest::StandInHero hero;
};

// With the default carry of 5, a payment of 12 splits into 5, 5 and 2. Flying itself sends the
// first, and the next two frames send one each. The profile changes only through the callback, so
// its balance shows exactly what was credited and when.
TEST_F(DustTest, APaymentLeavesAsFullParticlesThenTheRestOnePerFrameAndEachCreditRaisesTheBalance)
{
    DustMoving& moving = Moving();
    ProfileEntity profile("1", 0);
    std::vector<int> balances;
    profile.OnChangeDustQuantity.Add([&](int balance) { balances.push_back(balance); });
    moving.Flying({2.0f, 0.0f, 0.0f}, 12, [&](int count) { profile.AdjustDust(count); });
    EXPECT_EQ(Counts(moving), (std::vector<int>{5})) << "the first particle leaves at once";
    Frames(1);
    EXPECT_EQ(Counts(moving), (std::vector<int>{5, 5}));
    Frames(1);
    EXPECT_EQ(Counts(moving), (std::vector<int>{5, 5, 2}));
    Frames(1);
    EXPECT_EQ(Counts(moving), (std::vector<int>{5, 5, 2})) << "nothing more to send";
    EXPECT_EQ(moving.PendingPayments(), 0);
    // Long enough for the three particles to land, or at worst to reach the end of their lifetime.
    Frames(200);
    EXPECT_EQ(profile.DustQuantity, 12);
    ASSERT_EQ(balances.size(), 3u) << "one change per particle";
    // Turns running balances back into single credits. If the particle of 2 lands second, the
    // balances 5, 7, 12 give the steps 5, 2, 5, which sort to 2, 5, 5. The first balance is a step
    // by itself because the profile starts from zero.
    std::vector<int> steps{balances[0], balances[1] - balances[0], balances[2] - balances[1]};
    std::sort(steps.begin(), steps.end()); // each particle has its own speed
    EXPECT_EQ(steps, (std::vector<int>{2, 5, 5}));
}

// The first payment is the warm-up: it makes the slots, the pooled objects and the callback
// storage. Only then are allocations counted, first over idle frames and then over an identical
// payment, which must find all of that ready for reuse.
TEST_F(DustTest, FramesWithoutABrokenBlockAllocateNothingAndAPaymentOnceWarmNeitherDoes)
{
    description.ProjectilePrefab = Registry().Load<engine::templates::Template>("Templates/Mote");
    DustMoving& moving = Moving();
    ProfileEntity profile("1", 0);
    const auto credit = [&profile](int count) { profile.AdjustDust(count); };
    moving.Flying({3.0f, 2.0f, 0.0f}, 12, credit);
    Frames(250); // landed, and the particles back in their pool
    ASSERT_EQ(profile.DustQuantity, 12);
    {
        // The inner scope closes this window before the second one opens, so idle frames and the
        // payment are counted apart.
        const testsupport::AllocationWindow window;
        Frames(60);
        EXPECT_EQ(window.Count(), 0u) << "no block broke";
    }
    const testsupport::AllocationWindow window;
    moving.Flying({3.0f, 2.0f, 0.0f}, 12, credit);
    Frames(250);
    EXPECT_EQ(window.Count(), 0u) << "the same payment again: slots, particles and callbacks reused";
    // 12 and 12 make 24: the measured payment really flew and was credited in full, so the count
    // of zero does not come from a payment that did nothing.
    EXPECT_EQ(profile.DustQuantity, 24);
}

// Checks the amount twice, first as a number from DustFor and then as the particles that
// OnDestroyBlock sends through the DustMoving on the same object.
TEST_F(DustTest, ABlockPaysItsKindsAmountTimesTheCoefficientWithLootAndNothingOutsideTheTable)
{
    // Both kinds hold the same default values, so only their addresses tell them apart: the table
    // is searched by pointer.
    BlockDescription worthThree, unlisted;
    // Built by hand instead of with Moving, because the DustAdditive has to join the DustMoving
    // and get its table before the object is activated.
    engine::SceneObject& object = scene->CreateObject("Dust");
    object.SetActive(false);
    auto& moving = object.AddComponent<DustMoving>();
    moving.Description = &description;
    moving.SetHero(&hero);
    auto& additive = object.AddComponent<DustAdditive>();
    additive.Blocks = {{&worthThree, 3}};
    object.SetActive(true);

    // The listed kind is worth 3 and the loot coefficient keeps its default of 5, so it pays 3 * 5
    // = 15 with loot and 3 without. An unlisted kind and a null kind both pay 0.
    struct Case {
        const BlockDescription* kind;
        bool loot;
        int dust;
    } cases[] = {{&worthThree, true, 15}, {&worthThree, false, 3}, {&unlisted, true, 0}, {nullptr, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(additive.DustFor(c.kind, c.loot), c.dust);

    DraggingResourceDescription coal;
    BlockEntity block(&worthThree, 4, {2, 1, 0}, nullptr, nullptr, nullptr);
    // The coefficient applies only to a block that carries loot, so the rest means nothing unless
    // the block accepted the resource.
    ASSERT_TRUE(block.SetResource(&coal, 1, false));
    additive.OnDestroyBlock(block);
    // 15 leaves as three full particles: one at the call and one in each of the next two frames.
    // The third frame shows that no fourth follows.
    Frames(3);
    EXPECT_EQ(Counts(moving), (std::vector<int>{5, 5, 5})) << "15 Dust from the block's cell";
    BlockEntity other(&unlisted, 4, {3, 1, 0}, nullptr, nullptr, nullptr);
    additive.OnDestroyBlock(other);
    Frames(1);
    EXPECT_EQ(Counts(moving).size(), 3u) << "a kind outside the table shows nothing";
}

// Amounts of zero and below are turned away in Flying itself: no flight, no queued payment and no
// callback, neither at once nor in the frames after. A credited -3 would take Dust from the
// balance.
TEST_F(DustTest, APaymentOfNothingMakesNoParticle)
{
    DustMoving& moving = Moving();
    int credits = 0;
    moving.Flying({}, 0, [&](int) { ++credits; });
    moving.Flying({}, -3, [&](int) { ++credits; });
    Frames(5);
    EXPECT_TRUE(moving.Flights().empty());
    EXPECT_EQ(moving.PendingPayments(), 0);
    EXPECT_EQ(credits, 0);
}

// Covers the other end of a flight: time runs out before the particle arrives. The payment of 4
// fits in one particle, so exactly one credit is expected.
TEST_F(DustTest, AParticleThatCannotReachTheHeroIsCreditedOnceWhenItsThreeSecondsOfGameTimeEnd)
{
    description.Speed = {0.1f, 0.1f}; // ten seconds a move
    DustMoving& moving = Moving();
    std::vector<int> credits;
    moving.Flying({20.0f, 0.0f, 0.0f}, 4, [&](int count) { credits.push_back(count); });
    // Read before the first frame of the flight, so the difference below is the particle's age in
    // game time, not in real time.
    const double start = engine::Time::TimeSinceStart();
    ASSERT_TRUE([&] {
        // The limit of 400 frames makes a particle that is never credited fail the assertion
        // instead of looping for ever.
        for (int i = 0; i < 400 && credits.empty(); ++i)
            Frames(1);
        return !credits.empty();
    }());
    // The lifetime is checked once a frame, so the credit may come slightly after the exact
    // moment; a thirtieth of a second allows for that.
    EXPECT_NEAR(engine::Time::TimeSinceStart() - start, DustMoving::DUST_LIFE_TIME, 1.0 / 30.0);
    EXPECT_EQ(credits, (std::vector<int>{4}));
    // Tells this ending from an arrival, which sets IsCollision instead.
    EXPECT_TRUE(moving.Flights()[0].IsLifeTimeEnd);
    Frames(300);
    EXPECT_EQ(credits.size(), 1u) << "never again";
}

// The credit belongs to the flight record and not to the particle's object, so destroying the
// object after arrival must neither repeat the credit nor upset the frames that follow.
TEST_F(DustTest, AnArrivingParticleIsCreditedOnceAlsoWhenItsObjectRemovesItself)
{
    description.ProjectilePrefab = Registry().Load<engine::templates::Template>("Templates/Mote");
    ASSERT_NE(description.ProjectilePrefab, nullptr);
    DustMoving& moving = Moving();
    int credits = 0;
    moving.Flying({-3.0f, 1.0f, 0.0f}, 3, [&](int) { ++credits; });
    ASSERT_NE(moving.Flights()[0].object.Get(), nullptr) << "a particle object from the pool";
    for (int i = 0; i < 120 && credits == 0; ++i)
        Frames(1);
    ASSERT_EQ(credits, 1);
    EXPECT_TRUE(moving.Flights()[0].IsCollision);
    EXPECT_EQ(moving.Flights()[0].position, hero.position) << "placed on the hero";
    // The handle is asked again, since the object may be gone by now; only a live one is
    // destroyed.
    if (engine::SceneObject* object = moving.Flights()[0].object.Get())
        scene->Destroy(*object); // as an arrival animation may do
    // Runs well past the particle's lifetime, so the lifetime check also gets its chance to credit
    // the flight a second time.
    Frames(250);
    EXPECT_EQ(credits, 1);
}

// Beside an immobilized machine the target keeps the hero's x and moves up or down by 5.0 + 0.2 =
// 5.2, following the sign of the move direction; with no direction it is the hero itself. In the
// other two states the target leads the hero by a fifth of its movement: 3 + 0.2 * 1 = 3.2 and 7 +
// 0.2 * 0.5 = 7.1.
TEST_F(DustTest, ChasingBesideTheImmobilizedMachineAimsItsSpeedAndAFifthAboveOrBelowTheHero)
{
    // These two hide the fixture's hero and need no component: ChaseTarget is static and works on
    // plain values.
    const engine::Vec2 hero{3.0f, 7.0f};
    const engine::Vec2 moving{1.0f, 0.5f};
    struct Case {
        SpiderStatus status;
        float moveDirection;
        engine::Vec2 target;
    } cases[] = {
        {SpiderStatus::Immobilized, 1.0f, {3.0f, 7.0f + 5.2f}},
        {SpiderStatus::Immobilized, -1.0f, {3.0f, 7.0f - 5.2f}},
        {SpiderStatus::Immobilized, 0.0f, {3.0f, 7.0f}},
        {SpiderStatus::Mobilized, 1.0f, {3.2f, 7.1f}},
        {SpiderStatus::Waiting, 1.0f, {3.2f, 7.1f}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 target = DustMoving::ChaseTarget(hero, moving, c.status, c.moveDirection, 5.0f);
        EXPECT_FLOAT_EQ(target.x, c.target.x) << static_cast<int>(c.status);
        EXPECT_FLOAT_EQ(target.y, c.target.y) << static_cast<int>(c.status);
    }
}

// The path has four points: the start, a bend, a point on the way back and the hero. A bend of 2
// puts the second point at y = 12 and the third between 10 and 12; a bend of -2 gives 8 and a
// third point between 8 and 10.
TEST_F(DustTest, TheSwingBendsWithinTheOffsetBandAboveOrBelowTheHero)
{
    // A fixed seed gives the same 200 draws on each run, so the counts at the end cannot fail by
    // chance.
    engine::Random random(7);
    int above = 0;
    for (int i = 0; i < 200; ++i) {
        const auto points = DustMoving::SwingPoints({9.0f, 2.0f, 4.0f}, {3.0f, 10.0f}, {1.0f, 0.0f}, {1.0f, 3.0f}, random);
        EXPECT_EQ(points[0], (engine::Vec3{9.0f, 2.0f, 4.0f}));
        EXPECT_FLOAT_EQ(points[1].x, 4.0f);
        const float bend = points[1].y - 10.0f;
        // The offset band holds on both sides of the hero, and the gap between -1 and 1 is never
        // drawn: a swing always bends visibly.
        EXPECT_TRUE((bend >= 1.0f && bend <= 3.0f) || (bend <= -1.0f && bend >= -3.0f)) << bend;
        above += bend > 0.0f ? 1 : 0;
        EXPECT_FLOAT_EQ(points[2].x, 2.0f);
        // The bend may lie on either side, so the limits are ordered with min and max for each
        // draw.
        EXPECT_GE(points[2].y, std::min(10.0f, points[1].y));
        EXPECT_LE(points[2].y, std::max(10.0f, points[1].y));
        // The path ends in the hero's plane: z is 0 although the start had 4.
        EXPECT_EQ(points[3], (engine::Vec3{3.0f, 10.0f, 0.0f}));
    }
    // About 100 of the 200 draws should bend upward. The wide limits only rule out a swing that
    // clearly favours one side.
    EXPECT_GT(above, 50);
    EXPECT_LT(above, 150);
}

// The lower limit of one is kept in two places: on loading, where the value is corrected and
// reported, and in the flight itself, for a value set later in code.
TEST_F(DustTest, ACarryOfLessThanOneReadsAsOneWithAnErrorNamingTheFileAndField)
{
    // Opened before the load, since the error is logged while the file is being read.
    engine::ScopedCapture log;
    testing::WriteText(Folder() / "content" / "Dust" / "Stingy.json", R"({ "$type": "DustDescription", "MaxValueOnProjectile": 0 })");
    DustDescription* stingy = Registry().Load<DustDescription>("Dust/Stingy");
    ASSERT_NE(stingy, nullptr);
    EXPECT_EQ(stingy->MaxValueOnProjectile, 1);
    ASSERT_EQ(log->CountSeverity(engine::Severity::Error), 1u);
    EXPECT_TRUE(log->Contains("Stingy")) << "the file";
    EXPECT_TRUE(log->Contains("MaxValueOnProjectile")) << "the field";

    description.MaxValueOnProjectile = 0; // set in code, past the check
    DustMoving& moving = Moving();
    moving.Flying({}, 3, [](int) {});
    Frames(3);
    // Each particle takes at least 1 off the payment, so 3 leaves as 1, 1, 1. A carry of 0 would
    // never use it up.
    EXPECT_EQ(Counts(moving), (std::vector<int>{1, 1, 1})) << "the payment runs out";
}

// With no swing points the flight begins directly with the chase. The step count stays at 0, and
// IsCollision shows that the credit came from an arrival and not from the lifetime.
TEST_F(DustTest, WithoutSwingStepsAParticleOnlyChasesAndStillArrives)
{
    description.NumPoints = 0;
    DustMoving& moving = Moving();
    int credits = 0;
    moving.Flying({4.0f, 0.0f, 0.0f}, 2, [&](int) { ++credits; });
    for (int i = 0; i < 120 && credits == 0; ++i)
        Frames(1);
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(moving.Flights()[0].step, 0) << "no swing step was taken";
    EXPECT_TRUE(moving.Flights()[0].IsCollision);
}

// The first half draws speeds alone, the second lets slow flights run out. Together they show that
// neither an unlucky draw nor a hero out of reach keeps a particle in the air.
TEST_F(DustTest, ASpeedRangeWhoseJitterGoesBelowZeroStillMovesAndEveryFlightEndsWithItsLifetime)
{
    engine::Random random(3);
    // Starts above any speed the range can give, so the first draw replaces it.
    float slowest = 100.0f;
    for (int i = 0; i < 2000; ++i)
        slowest = std::min(slowest, DustMoving::DrawSpeed({1.0f, 5.0f}, random));
    EXPECT_GE(slowest, DustMoving::MinSpeed);
    // The range begins at 1, so a value below 0.5 can only come from the jitter; the check above
    // then shows the floor that stops it.
    EXPECT_LT(slowest, 0.5f) << "the jitter does reach the floor";

    description.Speed = {1.0f, 5.0f};
    hero.position = {400.0f, 0.0f}; // too far for any speed of the range
    DustMoving& moving = Moving();
    int credits = 0;
    for (int i = 0; i < 10; ++i)
        moving.Flying({0.0f, 0.0f, 0.0f}, 1, [&](int) { ++credits; });
    // Has to cover the full lifetime of the ten particles, since none of them can arrive.
    Frames(190);
    EXPECT_EQ(credits, 10);
    // Finished flights no longer count as in flight, even though their slots may remain in the
    // list.
    EXPECT_EQ(moving.InFlight(), 0);
}

// The first part checks Format alone: an empty format gives the bare number, and one that cannot
// be parsed is shown as it stands with the number after it. The rest counts entries into the Pulse
// state to see when the animation is replayed.
TEST_F(DustTest, TheCounterShowsTheBalanceInItsSentenceAndReplaysItsAnimationOnlyWhenTheTextChanges)
{
    EXPECT_EQ(DustCounter::Format("", 12), "12");
    EXPECT_EQ(DustCounter::Format("Il vous reste {0} grains de poussière", 12), "Il vous reste 12 grains de poussière");
    EXPECT_EQ(DustCounter::Format("Dust {", 3), "Dust { 3") << "a broken format stays readable";

    ProfileEntity::Factory factory;
    NoSaves saves;
    ProfileEntityContainer profiles(factory, saves);
    profiles.CreateProfile("1", 0);
    profiles.ChooseEntity = profiles.ProfileAt(0);
    profiles.ChooseEntity->DustQuantity = 7;

    engine::AnimatorController controller;
    controller.Parameters.push_back({"OnStart", engine::AnimatorParameterType::Trigger});
    for (const char* name : {"Idle", "Pulse"}) {
        engine::AnimatorState state;
        state.Name = name;
        controller.States.push_back(std::move(state));
    }
    engine::AnimatorTransition toPulse;
    toPulse.To = "Pulse";
    toPulse.Conditions.push_back({"OnStart", engine::AnimatorConditionMode::If});
    controller.AnyStateTransitions.push_back(toPulse);
    // The animator rests in Idle, so it enters Pulse only through the trigger.
    controller.DefaultState = "Idle";

    engine::SceneObject& object = scene->CreateObject("Counter");
    object.SetActive(false);
    object.AddComponent<engine::ui::Label>();
    auto& animator = object.AddComponent<engine::Animator>(&controller);
    int pulses = 0;
    animator.OnStateEnter.Add([&](const engine::AnimatorStateInfo& state) { pulses += state.IsName("Pulse") ? 1 : 0; });
    auto& counter = object.AddComponent<DustCounter>();
    // The path "." means the counter's own object, where the animator sits.
    counter.Fx = ".";
    counter.Inject(&profiles);
    object.SetActive(true);
    Frames(2);
    auto* label = object.GetComponent<engine::ui::Label>();
    EXPECT_EQ(label->Text(), "7");
    EXPECT_EQ(pulses, 1) << "the first text is a change";
    profiles.ChooseEntity->AdjustDust(0);
    Frames(2);
    EXPECT_EQ(pulses, 1) << "the same text";
    profiles.ChooseEntity->AdjustDust(5);
    Frames(2);
    EXPECT_EQ(label->Text(), "12");
    // Nothing leads back to Idle, so the second pulse enters Pulse from Pulse and still counts as
    // an entry.
    EXPECT_EQ(pulses, 2);
}

// No frame runs here: activation, a change of language and a change of balance each have to update
// the label at once.
TEST_F(DustTest, TheCounterWithAFormatTermShowsItsSentenceAndFollowsTheLanguage)
{
    testing::WriteText(Folder() / "content" / LocalizationTable::DefaultFile,
                       "Key,Description,English,French\nUI/DustCounter,HUD,Dust: {0},Il vous reste {0} grains de poussière\n");
    // The table and the language are shared by the process, so what was loaded earlier is dropped
    // before the file just written can be read.
    LocalizationTable::ResetMain();
    Localization::Reset();
    Localization::SetLanguage("English");
    ProfileEntity::Factory factory;
    NoSaves saves;
    ProfileEntityContainer profiles(factory, saves);
    profiles.CreateProfile("1", 0);
    profiles.ChooseEntity = profiles.ProfileAt(0);
    profiles.ChooseEntity->DustQuantity = 12;
    engine::SceneObject& object = scene->CreateObject("Counter");
    object.SetActive(false);
    auto& label = object.AddComponent<engine::ui::Label>();
    auto& counter = object.AddComponent<DustCounter>();
    counter.Localization.SetTerm("UI/DustCounter");
    counter.Inject(&profiles);
    object.SetActive(true);
    EXPECT_EQ(label.Text(), "Dust: 12");
    Localization::SetLanguage("French");
    EXPECT_EQ(label.Text(), "Il vous reste 12 grains de poussière");
    profiles.ChooseEntity->AdjustDust(3);
    EXPECT_EQ(label.Text(), "Il vous reste 15 grains de poussière");
    Localization::SetLanguage("English");
    // Leaves neither French nor this small table to later tests. The checks above are EXPECTs,
    // which do not return on failure, so this clean-up is still reached.
    Localization::Reset();
    LocalizationTable::ResetMain();
}

// Each balance change sets the trigger, and each entry into the Dust state counts as one reaction.
// The total of exactly 2 also shows that activation alone causes none.
TEST_F(DustTest, TheHeroReactsToEveryChangeOfTheBalanceEarnedOrSpent)
{
    ProfileEntity::Factory factory;
    NoSaves saves;
    ProfileEntityContainer profiles(factory, saves);
    profiles.CreateProfile("1", 0);
    profiles.ChooseEntity = profiles.ProfileAt(0);
    engine::AnimatorController controller;
    controller.Parameters.push_back({"OnDust", engine::AnimatorParameterType::Trigger});
    for (const char* name : {"Idle", "Dust"}) {
        engine::AnimatorState state;
        state.Name = name;
        controller.States.push_back(std::move(state));
    }
    engine::AnimatorTransition toDust;
    toDust.To = "Dust";
    toDust.Conditions.push_back({"OnDust", engine::AnimatorConditionMode::If});
    controller.AnyStateTransitions.push_back(toDust);
    engine::SceneObject& object = scene->CreateObject("Hero");
    object.SetActive(false);
    auto& animator = object.AddComponent<engine::Animator>(&controller);
    int reactions = 0;
    animator.OnStateEnter.Add([&](const engine::AnimatorStateInfo& state) { reactions += state.IsName("Dust") ? 1 : 0; });
    auto& reaction = object.AddComponent<DustAdditiveHeroAnimation>();
    reaction.TriggerKey = "OnDust";
    reaction.Inject(&profiles);
    object.SetActive(true);
    Frames(1);
    profiles.ChooseEntity->AdjustDust(5);
    // The trigger must be used up before the next change: set twice before the animator runs, it
    // would give a single reaction.
    Frames(2);
    profiles.ChooseEntity->AdjustDust(-3);
    Frames(2);
    EXPECT_EQ(reactions, 2);
}

// The container exists but no profile was chosen. The counter then switches off its text object
// and removes only itself, leaving its own object in place.
TEST_F(DustTest, WithoutAChosenProfileTheCounterHidesItsTextAndTheDustIsLost)
{
    ProfileEntity::Factory factory;
    NoSaves saves;
    ProfileEntityContainer profiles(factory, saves);
    engine::SceneObject& object = scene->CreateObject("Counter");
    object.SetActive(false);
    engine::SceneObject& text = scene->CreateObject("Text");
    text.SetParent(&object);
    text.AddComponent<engine::ui::Label>();
    auto& counter = object.AddComponent<DustCounter>();
    counter.Text = "Text";
    counter.Inject(&profiles);
    object.SetActive(true);
    // The removal takes effect during a frame, so the missing component can only be checked
    // afterwards.
    Frames(1);
    EXPECT_FALSE(text.ActiveSelf());
    EXPECT_EQ(object.GetComponent<DustCounter>(), nullptr) << "it removed itself";
    DustAdditive::AddDust(&profiles, 5); // no crash, nothing kept
    DustAdditive::AddDust(nullptr, 5);
}

} // namespace
} // namespace durnhold
