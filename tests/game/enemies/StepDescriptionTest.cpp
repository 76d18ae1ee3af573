// Step descriptions: how the animation state frames the work, the animation wait and what a stop does to it,
// the stun, and the attack gate's per-unit cooldown.
#include <memory>
#include <new>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/physics/PhysicsLayers.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/ai/UnitTimeTable.h"
#include "game/enemies/conditions/CheckConditionExecutor.h"
#include "game/enemies/conditions/WhileConditionExecutor.h"
#include "game/enemies/descriptions/AttackUnitAbilityDescriptionBase.h"
#include "tests/game/enemies/EnemiesTestSupport.h"

namespace durnhold {
namespace {

using namespace enemiestest;
using engine::async::Task;

// Adds nothing to the base but its asset declaration, so the calls below run the base's own
// Execute, which answers whether the unit may attack now and notes the time of an attack it lets
// through.
class TestAttack final : public AttackUnitAbilityDescriptionBase<engine::LayerMask> {
public:
    DURN_ASSET(TestAttack)
};

using StepDescriptionTest = BehaviourTest;

// A While that never tests true: exactly BeforeWhileCount runs, 100 ms apart.
std::unique_ptr<WhileConditionExecutor<float>> Runs(int count)
{
    auto executor = std::make_unique<WhileConditionExecutor<float>>();
    executor->BeforeWhileCount = count;
    executor->IsNot = true; // All over no targets holds; inverted it never does
    return executor;
}

TEST_F(StepDescriptionTest, TheAnimationStateFramesTheCallOrEachExecution)
{
    struct Row {
        const char* name;
        float wait;            // AwaitingAnimationTime
        const char* trigger;
        int runs;              // 0: no executor
        std::vector<std::string> states;
        std::vector<double> actedAt; // s of real time
    };
    // The wait is measured against 0.001: below it the trigger is on for the whole call, above it
    // for one execution at a time, and at 0.001 both apply, so the state goes on twice and off
    // twice. In the third row the first action comes after 0.2 s, then the While's 0.1 s pause and
    // another 0.2 s wait bring the second to 0.5. An empty trigger drops the wait too: with 0.5
    // set, the action still runs at 0.0.
    const std::vector<Row> rows{
        {"no wait frames the whole call", 0.0f, "Attack", 3, {"Attack on", "Attack off"}, {0.0, 0.1, 0.2}},
        {"a wait frames each execution", 0.5f, "Attack", 0, {"Attack on", "Attack off"}, {0.5}},
        {"a wait under a While frames every run", 0.2f, "Attack", 2, {"Attack on", "Attack off", "Attack on", "Attack off"},
         {0.2, 0.5}},
        {"0.001 exactly frames both", 0.001f, "Attack", 0, {"Attack on", "Attack on", "Attack off", "Attack off"}, {0.02}},
        {"an empty trigger switches nothing", 0.5f, "", 0, {}, {0.0}},
        {"a blank trigger switches nothing", 0.0f, " \t", 3, {}, {0.0, 0.1, 0.2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The recorded times are compared as absolute values, so the clock has to start from 0
        // again for each row.
        engine::Time::Reset();
        RecordingDescription<float> description;
        description.AwaitingAnimationTime = row.wait;
        if (row.runs > 0)
            description.Executor = Runs(row.runs);
        FakeUnit& unit = MakeUnit();
        AiContext context = ContextFor(unit);
        const std::string trigger = row.trigger;
        Task<void> call = description.Execute(context, 1.5f, trigger);
        FramesUntil([&] { return call.IsCompleted(); });
        EXPECT_TRUE(call.IsSucceeded());
        EXPECT_EQ(unit.states, row.states);
        ASSERT_EQ(description.actedAt.size(), row.actedAt.size());
        for (std::size_t i = 0; i < row.actedAt.size(); ++i)
            EXPECT_NEAR(description.actedAt[i], row.actedAt[i], 1e-6) << "action " << i;
        EXPECT_EQ(description.values, std::vector<float>(row.actedAt.size(), 1.5f));
        EXPECT_EQ(description.ends, 1);
    }
}

TEST_F(StepDescriptionTest, AStopDuringTheAnimationWaitSkipsTheActionAndLeavesTheStateOn)
{
    // Without executor the call still ends normally.
    {
        RecordingDescription<float> description;
        description.AwaitingAnimationTime = 0.5f;
        FakeUnit& unit = MakeUnit();
        std::stop_source source;
        AiContext context = ContextFor(unit, source);
        Task<void> call = description.Execute(context, 0.0f, "Attack");
        // Five frames are too few to finish the 0.5 s wait (a frame is 0.02 s, as the 0.001 row
        // above shows), so the stop arrives while the action is still pending.
        Frames(5);
        source.request_stop();
        Frame();
        EXPECT_TRUE(call.IsSucceeded());
        EXPECT_TRUE(description.actedAt.empty());
        EXPECT_EQ(unit.states, (std::vector<std::string>{"Attack on"}));
        EXPECT_EQ(description.ends, 1);
    }
    // Under a While the wait that follows the execution fails the call with the cancellation.
    {
        RecordingDescription<float> description;
        description.AwaitingAnimationTime = 0.5f;
        description.Executor = Runs(2);
        FakeUnit& unit = MakeUnit();
        std::stop_source source;
        AiContext context = ContextFor(unit, source);
        Task<void> call = description.Execute(context, 0.0f, "Attack");
        Frames(5);
        source.request_stop();
        Frame();
        // The stop is met twice here: the animation wait ends early and the action is skipped,
        // then the pause before the next run passes the cancellation on, so the call never gets to
        // its end hook.
        EXPECT_TRUE(call.IsCanceled());
        EXPECT_TRUE(description.actedAt.empty());
        EXPECT_EQ(unit.states, (std::vector<std::string>{"Attack on"}));
        EXPECT_EQ(description.ends, 0);
    }
}

TEST_F(StepDescriptionTest, UnderAStunEachRunWaitsFrameByFrameAndADeathEndsItWithoutActing)
{
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "dies during the stun" : "the stun is lifted");
        RecordingDescription<float> description;
        description.Executor = std::make_unique<CheckConditionExecutor<float>>();
        FakeUnit& unit = MakeUnit();
        AiContext context = ContextFor(unit);
        // Execute works on this very context, not on a snapshot: clearing IsPause below, after the
        // call has begun, releases the run. The context must therefore outlive the task.
        context.IsPause = true;
        Task<void> call = description.Execute(context, 0.0f, "");
        Frames(3);
        EXPECT_TRUE(description.actedAt.empty());
        if (dies)
            unit.dead = true;
        else
            context.IsPause = false;
        Frame();
        EXPECT_EQ(description.actedAt.size(), dies ? 0u : 1u);
        Frame();
        EXPECT_TRUE(call.IsSucceeded());
    }
    // Without an executor there is no stun wait: the action happens at once.
    RecordingDescription<float> direct;
    FakeUnit& unit = MakeUnit();
    AiContext context = ContextFor(unit);
    context.IsPause = true;
    Task<void> call = direct.Execute(context, 0.0f, "");
    EXPECT_TRUE(call.IsSucceeded());
    EXPECT_EQ(direct.actedAt.size(), 1u);
}

TEST_F(StepDescriptionTest, TheAttackGateKeepsACooldownPerUnitAndPassesAtExactlyTheEnd)
{
    EnemyDescription kind;
    kind.CooldownSeconds = 2.0f;
    TestAttack attack;
    FakeUnit& a = MakeUnit("A");
    FakeUnit& b = MakeUnit("B");
    AiContext context = ContextFor(a);
    context.Description = &kind;
    const auto gate = [&](IUnitEntity& unit) { return attack.Execute(&unit, &kind, engine::LayerMask{}, context, ""); };

    Frame(0.5f); // game time 0.5: steps of 0.5 s keep the clock exact
    EXPECT_TRUE(gate(a)) << "a unit's first attack always passes";
    EXPECT_FALSE(gate(a));
    Frame(0.5f);
    EXPECT_TRUE(gate(b)) << "another unit has its own cooldown";
    Frame(0.5f);
    Frame(0.5f);
    // A refusal does not restart the cooldown. Unit a passed at 0.5 and is refused at 0.5 and 2.0,
    // yet passes at 2.5, counted from the attack that went through; b passed at 1.0 and is refused
    // at 2.0.
    EXPECT_FALSE(gate(a)) << "1.5 s after";
    EXPECT_FALSE(gate(b));
    Frame(0.5f);
    EXPECT_TRUE(gate(a)) << "2 s after, exactly";

    engine::Time::SetTimeScale(0.0f); // paused: the cooldown stands still
    Frames(10, 0.5f);
    EXPECT_FALSE(gate(a));

    EXPECT_FALSE(attack.Execute(&a, nullptr, engine::LayerMask{}, context, "")) << "not an enemy kind";
    UnitDescription plain;
    EXPECT_FALSE(attack.Execute(&a, &plain, engine::LayerMask{}, context, ""));
    EXPECT_FALSE(attack.Execute(nullptr, &kind, engine::LayerMask{}, context, ""));
    // b last attacked at 1.0 and 5 s of game time pass here, so its cooldown is long over and the
    // refusal comes from its death alone.
    b.dead = true;
    engine::Time::SetTimeScale(1.0f);
    Frames(10, 0.5f);
    EXPECT_FALSE(gate(b)) << "a dead unit does not attack";

    // One entry each for a and b: the refused calls, the null unit's included, added none.
    // ForgetUnit is static and is given just the unit, yet it reaches this attack's table.
    EXPECT_EQ(attack.AttackTime.Count(), 2u);
    UnitTimeTable::ForgetUnit(a);
    EXPECT_EQ(attack.AttackTime.Count(), 1u);
}

TEST_F(StepDescriptionTest, ANewUnitAtADeadOnesAddressStartsWithoutItsCooldown)
{
    EnemyDescription kind;
    kind.CooldownSeconds = 100.0f;
    TestAttack attack;
    AiContext context;
    // The buffer lets two units live one after the other at the same address. A plain byte array
    // has no alignment of its own, hence the alignas, and it destroys nothing, so both destructors
    // are called by hand.
    alignas(FakeUnit) unsigned char storage[sizeof(FakeUnit)];
    auto* first = new (storage) FakeUnit(m_Scene, "First");
    EXPECT_TRUE(attack.Execute(first, &kind, engine::LayerMask{}, context, ""));
    EXPECT_FALSE(attack.Execute(first, &kind, engine::LayerMask{}, context, ""));
    first->~FakeUnit();
    auto* second = new (storage) FakeUnit(m_Scene, "Second");
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    // No frame runs in this test, so the 100 s cooldown cannot have passed; the attack goes
    // through because the first unit's entry did not carry over.
    EXPECT_TRUE(attack.Execute(second, &kind, engine::LayerMask{}, context, ""));
    second->~FakeUnit();
}

} // namespace
} // namespace durnhold
