// Condition executors and targets: the condition rule, the While and Check loops with their waits and stops,
// and the three target kinds (time, position, contact on real bodies).
#include <memory>
#include <stop_token>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/conditions/CheckConditionExecutor.h"
#include "game/enemies/conditions/CollisionTarget.h"
#include "game/enemies/conditions/TimeTarget.h"
#include "game/enemies/conditions/WaypointPositionTarget.h"
#include "game/enemies/conditions/WhileConditionExecutor.h"
#include "tests/game/enemies/EnemiesTestSupport.h"

namespace durnhold {
namespace {

using namespace enemiestest;
using engine::async::Task;

// Answers what it is told and counts its tests.
class FixedTarget final : public ITarget<float> {
public:
    DURN_DESCRIBABLE(FixedTarget)
    explicit FixedTarget(bool answer = true) : answer(answer) {}
    // The unit and the value are ignored, so the answers in a list are fixed and only the rule
    // under test can change the outcome.
    bool CheckCompleted(IUnitEntity&, const float&) override
    {
        ++tests;
        return answer;
    }
    template <class V>
    void Describe(V&)
    {
    }
    bool answer;
    // Lets a test see where the rule stopped asking: a target it never reached stays at 0.
    int tests = 0;
};

class Probe final : public ConditionExecutorBase<float> {
public:
    DURN_DESCRIBABLE(Probe)
    Task<void> ExecuteCondition(AbilityWork, IUnitEntity&, float, CancellationToken, TargetList<float>) override { return Done(); }
    // Calls the rule directly, without a loop or a frame around it. Every target in the list is
    // given the value 0.0f, so a target that needs another value has to bring its own, as Seconds
    // does.
    bool Check(IUnitEntity& unit, const std::vector<std::unique_ptr<ITarget<float>>>& targets) const
    {
        return CheckConditions(unit, 0.0f, targets);
    }
};

// Counts runs of the work, each at the real time it began.
struct Work {
    // The tests read this from their own Work object while the run is still going, so the calls
    // made through AbilityWork have to reach that same object, and it has to outlive the run.
    std::vector<double> startedAt;
    Task<void> operator()()
    {
        startedAt.push_back(engine::Time::RealTime());
        return Done();
    }
};

// Gives the time target it wraps seconds of its own, as two descriptions' values would.
class Seconds final : public ITarget<float> {
public:
    DURN_DESCRIBABLE(Seconds)
    Seconds(TimeTarget& target, float seconds) : target(target), seconds(seconds) {}
    // Drops the value it is handed and passes on its own. Probe gives the same 0.0f to each
    // target, so without this two time targets in one list could not have different lengths.
    bool CheckCompleted(IUnitEntity& entity, const float&) override { return target.CheckCompleted(entity, seconds); }
    template <class V>
    void Describe(V&)
    {
    }
    // A reference, not an owner: the time target has to outlive this wrapper. It also lets a test
    // look into the target's watches while the list owns just the wrapper.
    TimeTarget& target;
    float seconds;
};

using ConditionTest = BehaviourTest;

constexpr float Sixteenth = 1.0f / 16.0f; // s; exact in binary, so game time reaches its marks exactly

TEST_F(ConditionTest, TheRuleStopsAtTheDecidingTargetAndIsNotInvertsIt)
{
    struct Row {
        const char* name;
        // An int and not a ConditionMask, so that a row can also hold 2, which is neither All (0)
        // nor Any (1).
        int mask;
        bool isNot;
        std::vector<bool> answers;
        bool outcome;
        // How often each target is asked, in list order. {1, 0} means the first one decided and
        // the second was left alone.
        std::vector<int> tests;
    };
    // IsNot turns the result round after the rule has decided and changes nothing about which
    // targets are asked. With {true, true} under All both are asked, the rule gives true and the
    // outcome is false. With mask 2 no target is asked and the rule gives false, which IsNot makes
    // true.
    const std::vector<Row> rows{
        {"All of none", 0, false, {}, true, {}},
        {"Any of none", 1, false, {}, false, {}},
        {"All holding", 0, false, {true, true}, true, {1, 1}},
        {"All stops at the first failure", 0, false, {false, true}, false, {1, 0}},
        {"Any stops at the first holding", 1, false, {true, false}, true, {1, 0}},
        {"Any goes on past failures", 1, false, {false, true}, true, {1, 1}},
        {"Any with none holding", 1, false, {false, false}, false, {1, 1}},
        {"IsNot over All", 0, true, {true, true}, false, {1, 1}},
        {"IsNot over Any of none", 1, true, {}, true, {}},
        {"a mask that is neither", 2, false, {true}, false, {0}},
        {"IsNot over a mask that is neither", 2, true, {true}, true, {0}},
    };
    FakeUnit& unit = MakeUnit();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new probe and new targets for each row, so no count or flag carries over from the row
        // before.
        Probe probe;
        probe.ExecuteMask = static_cast<ConditionMask>(row.mask);
        probe.IsNot = row.isNot;
        std::vector<std::unique_ptr<ITarget<float>>> targets;
        for (bool answer : row.answers)
            targets.push_back(std::make_unique<FixedTarget>(answer));
        EXPECT_EQ(probe.Check(unit, targets), row.outcome);
        std::vector<int> tests;
        for (auto& t : targets)
            tests.push_back(static_cast<FixedTarget&>(*t).tests);
        EXPECT_EQ(tests, row.tests);
    }
}

TEST_F(ConditionTest, WhileRunsItsCountOnAFalseConditionEachRunFollowedBy100ms)
{
    WhileConditionExecutor<float> executor;
    // These two runs are owed whatever the condition says, which is why a target that always fails
    // still lets the work run twice.
    executor.BeforeWhileCount = 2;
    std::vector<std::unique_ptr<ITarget<float>>> never;
    never.push_back(std::make_unique<FixedTarget>(false));
    FakeUnit& unit = MakeUnit();
    Work work;
    Task<void> run = executor.ExecuteCondition(AbilityWork(work), unit, 0.0f, CancellationToken(), never);
    // Frames are 0.02 s, so 100 ms is five of them: the work runs at 0 and 0.1 s, and the second
    // wait ends at 0.2 s, on frame 10. The wait after the last run counts too; without it the run
    // would be over at frame 5.
    const int frames = FramesUntil([&] { return run.IsCompleted(); });
    EXPECT_TRUE(run.IsSucceeded());
    ASSERT_EQ(work.startedAt.size(), 2u);
    // 0.02f is not exact in binary, so the sum of five frames is compared with a tolerance.
    EXPECT_NEAR(work.startedAt[1], 0.1, 1e-6);
    EXPECT_EQ(frames, 10) << "two runs, each followed by 100 ms";
    // One test for two runs, so the condition is not asked before each counted run.
    EXPECT_EQ(static_cast<FixedTarget&>(*never[0]).tests, 1);
}

TEST_F(ConditionTest, WhileWithNoIntervalRunsOncePerFrameInsteadOfSpinning)
{
    // Zero and a negative interval must behave alike: a loop that did not give up the frame here
    // would never return from ExecuteCondition, since its condition holds for ever.
    for (const int interval : {0, -50}) {
        SCOPED_TRACE(interval);
        WhileConditionExecutor<float> executor;
        executor.MillisecondsBetweenIteration = interval;
        FakeUnit& unit = MakeUnit();
        Work work;
        std::stop_source source;
        Task<void> run = executor.ExecuteCondition(AbilityWork(work), unit, 0.0f, CancellationToken(source.get_token()), {});
        // The first run happens inside the call, before any frame has passed.
        EXPECT_EQ(work.startedAt.size(), 1u);
        Frames(5);
        // One run in the call and one in each of the five frames.
        EXPECT_EQ(work.startedAt.size(), 6u);
        source.request_stop();
        // The stop is noticed when the waiting loop is next resumed, so a frame has to pass before
        // the run reads as cancelled. The work does not run again in that frame.
        Frame();
        EXPECT_TRUE(run.IsCanceled());
        EXPECT_EQ(work.startedAt.size(), 6u);
    }
}

TEST_F(ConditionTest, WhileAllWithoutTargetsRunsUntilStoppedThenFailsWithTheCancellation)
{
    WhileConditionExecutor<float> executor;
    FakeUnit& unit = MakeUnit();
    Work work;
    std::stop_source source;
    Task<void> run = executor.ExecuteCondition(AbilityWork(work), unit, 0.0f, CancellationToken(source.get_token()), {});
    Frames(17); // 0.34 s
    // The work ran at 0, 0.1, 0.2 and 0.3 s and is next due at 0.4 s, so the stop below lands in
    // the middle of a wait.
    EXPECT_EQ(work.startedAt.size(), 4u);
    source.request_stop();
    Frame();
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_EQ(work.startedAt.size(), 4u);
}

TEST_F(ConditionTest, WhileNotATimeTargetRunsUntilTheGameTimeIsOverAndOnWithoutEndWhilePaused)
{
    // The running case goes first because it needs exact sixteenths from a clock at 0. The closing
    // Frame() of each case adds 0.02 s, after which the clock no longer stands on such a mark.
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
        WhileConditionExecutor<float> executor;
        // The time target holds once its interval is over, so inverting it gives "while the time
        // is not yet over".
        executor.IsNot = true;
        std::vector<std::unique_ptr<ITarget<float>>> targets;
        targets.push_back(std::make_unique<TimeTarget>());
        FakeUnit& unit = MakeUnit();
        Work work;
        std::stop_source source;
        // The 0.5f is the value handed to the targets, here the length of the interval in game
        // seconds. The wait between runs follows real time instead, which is why the paused case
        // keeps working.
        Task<void> run = executor.ExecuteCondition(AbilityWork(work), unit, 0.5f, CancellationToken(source.get_token()), targets);
        // Sixteenths of a second add up exactly, so the interval ends on the frame it should.
        Frames(20, Sixteenth); // 1.25 s of real time
        if (paused) {
            EXPECT_FALSE(run.IsCompleted());
            // 100 ms falls between the frames at 0.0625 and 0.125 s, so the work runs on every
            // second frame: once in the call and ten times in 20 frames.
            EXPECT_EQ(work.startedAt.size(), 11u) << "every 100 ms, at the first frame after it";
        } else {
            EXPECT_TRUE(run.IsSucceeded());
            EXPECT_EQ(work.startedAt.size(), 4u) << "at 0, 0.125, 0.25 and 0.375 s; the test at 0.5 s ends it";
        }
        // The paused run would never end by itself. It is stopped and given a frame while the work
        // and the targets it uses still exist; for the finished run this changes nothing.
        source.request_stop();
        Frame();
    }
}

TEST_F(ConditionTest, CheckRunsTheWorkOnlyWhenTheConditionHoldsAndAlwaysTakesOneFrame)
{
    struct Row {
        const char* name;
        bool holds;
        bool stopped;
        std::size_t runs;
    };
    for (const Row& row : {Row{"holds", true, false, 1}, Row{"fails", false, false, 0}, Row{"stopped", true, true, 0}}) {
        SCOPED_TRACE(row.name);
        CheckConditionExecutor<float> executor;
        std::vector<std::unique_ptr<ITarget<float>>> targets;
        targets.push_back(std::make_unique<FixedTarget>(row.holds));
        FakeUnit& unit = MakeUnit();
        Work work;
        std::stop_source source;
        if (row.stopped)
            source.request_stop();
        Task<void> run = executor.ExecuteCondition(AbilityWork(work), unit, 0.0f, CancellationToken(source.get_token()), targets);
        // Read before any frame: the work runs inside the call, and the frame that follows is
        // spent whether it ran or not.
        EXPECT_EQ(work.startedAt.size(), row.runs);
        EXPECT_FALSE(run.IsCompleted());
        Frame();
        EXPECT_TRUE(run.IsSucceeded()) << "a stop never fails it";
    }
}

TEST_F(ConditionTest, TimeTargetsUnderAnyOnlyTestTheSecondWhenTheFirstFails)
{
    Probe probe;
    probe.ExecuteMask = ConditionMask::Any;
    TimeTarget first, second;
    TimeTarget* t2 = &second;
    FakeUnit& unit = MakeUnit();
    std::vector<std::unique_ptr<ITarget<float>>> targets;
    targets.push_back(std::make_unique<Seconds>(first, 1.0f));
    targets.push_back(std::make_unique<Seconds>(second, 0.5f));

    EXPECT_FALSE(probe.Check(unit, targets)); // t = 0: both intervals start
    // An entry in SwitchWatches means that an interval is running for this unit; the target
    // removes it when the interval is found to be over.
    EXPECT_NE(t2->SwitchWatches.Find(unit), nullptr);
    Frames(8, Sixteenth); // 0.5 s
    EXPECT_TRUE(probe.Check(unit, targets)) << "the second's interval is over";
    EXPECT_EQ(t2->SwitchWatches.Find(unit), nullptr);
    Frames(8, Sixteenth); // 1.0 s
    // The first target decides here, so Any never reaches the second. A second target that had
    // been asked would have left a new entry behind.
    EXPECT_TRUE(probe.Check(unit, targets)) << "the first's interval is over";
    EXPECT_EQ(t2->SwitchWatches.Find(unit), nullptr) << "the second was neither read nor restarted";
    Frame(Sixteenth);
    // The first target's interval was used up by the test before, so it starts again and fails,
    // and this time the second is asked as well.
    EXPECT_FALSE(probe.Check(unit, targets));
    ASSERT_NE(t2->SwitchWatches.Find(unit), nullptr);
    // The entry holds the game time at which the interval began: 17 steps of 1/16 s, an exact
    // value, so plain equality is enough.
    EXPECT_EQ(*t2->SwitchWatches.Find(unit), 1.0625) << "started anew by this test";
}

TEST_F(ConditionTest, APositionTargetHoldsOnlyStrictlyInsideItsDistance)
{
    WaypointPositionTarget target;
    struct Row {
        engine::Vec2 unitAt;
        bool holds;
    };
    // The limit is 0.1 and lies outside: a unit exactly 0.1 away does not hold in either axis, one
    // at 0.0999 does.
    for (const Row& row : {Row{{0.1f, 0}, false}, Row{{0, -0.1f}, false}, Row{{0.0999f, 0}, true}, Row{{0, 0}, true},
                           Row{{3, 4}, false}}) {
        SCOPED_TRACE(testing::Message() << row.unitAt.x << ", " << row.unitAt.y);
        FakeUnit& unit = MakeUnit("Unit", row.unitAt);
        // The target answers for two kinds of value. Going through each interface picks the
        // overload, which a bare braced value could not do clearly.
        ITarget<engine::Vec2>& point = target;
        ITarget<PointAndSpeed>& pair = target;
        EXPECT_EQ(point.CheckCompleted(unit, {0, 0}), row.holds);
        EXPECT_EQ(pair.CheckCompleted(unit, {{0, 0}, 99.0f}), row.holds) << "the speed is ignored";
    }
}

TEST_F(ConditionTest, ACollisionTargetSeesTheLayersOfWhatTheUnitTouchesOnRealBodies)
{
    engine::PhysicsWorld physics;
    // Without gravity the dynamic body stays where the test puts it between steps.
    physics.SetGravity({0, 0});
    FakeUnit& unit = MakeUnit("Crawler", {0, 0});
    engine::SceneObject& body = *unit.object.Get();
    body.SetLayer(9);
    body.AddComponent<engine::Rigidbody>(engine::BodyType::Dynamic);
    body.AddComponent<engine::BoxCollider>(engine::Vec2{1, 1});
    engine::SceneObject& wall = m_Scene.CreateObject("Wall");
    wall.SetLayer(8);
    wall.SetPosition({5, 0});
    wall.AddComponent<engine::BoxCollider>(engine::Vec2{1, 4});

    CollisionTarget target;
    // Layers are bits of the mask. The second mask holds the crawler's own layer 9 and an unused
    // layer 10, but not the wall's 8, so it would match only if the unit's own collider were
    // counted.
    const engine::LayerMask wallMask = 1u << 8, otherMask = (1u << 10) | (1u << 9);
    physics.Step(engine::Time::FixedDeltaTime);
    EXPECT_FALSE(target.CheckCompleted(unit, wallMask)) << "touching nothing";

    // The centres are now 0.95 apart in x, so the boxes overlap and the steps below have a contact
    // to report.
    body.SetPosition({4.05f, 0});
    physics.Step(engine::Time::FixedDeltaTime);
    physics.Step(engine::Time::FixedDeltaTime);
    // Makes sure there is a real contact first; otherwise the false answer for the other mask
    // would prove nothing.
    ASSERT_FALSE(unit.Contacts().empty());
    EXPECT_TRUE(target.CheckCompleted(unit, wallMask));
    EXPECT_FALSE(target.CheckCompleted(unit, otherMask)) << "its own layer does not count";

    body.SetPosition({-5, 0});
    physics.Step(engine::Time::FixedDeltaTime);
    physics.Step(engine::Time::FixedDeltaTime);
    // The answer follows the present contacts: having touched the wall earlier leaves nothing
    // behind.
    EXPECT_FALSE(target.CheckCompleted(unit, wallMask));
}

} // namespace
} // namespace durnhold
