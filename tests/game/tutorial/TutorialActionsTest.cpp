// The steps of tutorial scripts: waits and their frames, sequences, Dust, the pause and the input calls.
#include "game/tutorial/actions/TutorialActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/tutorial/TutorialInput.h"
#include "tests/game/tutorial/TutorialRig.h"

namespace tutorialtest {
namespace {

// Has no behaviour of its own; it is the component that Scheduler::Start needs as the host of a
// routine.
class Host final : public engine::Component {};

// Runs steps directly, with no tutorial runner between. A test fills in a step, starts it with Run
// and moves time on with the rig's frames, then looks at the profile, the log or the recorded
// input calls.
class TutorialActionsTest : public TutorialRig {
protected:
    // The host member is a reference, so it has to be bound here; the rig base is constructed
    // first, which is why its scene can already be used.
    TutorialActionsTest() : host(scene->CreateObject("host").AddComponent<Host>())
    {
        // Time stays unset at this point, so a test that runs a pause step has to put a started
        // clock into the context first.
        context.Profile = &profile;
        context.Input = &input;
    }

    // Starts the step's routine as a tutorial would run it; its first advance happens inside the call.
    engine::async::RoutineHandle Run(durnhold::TutorialAction& step)
    {
        return engine::async::Scheduler::Main().Start(host, step.Handle(context));
    }
    // A false answer straight after Run means the step did not wait for a frame.
    bool Running(engine::async::RoutineHandle h) const { return engine::async::Scheduler::Main().IsRunning(h); }

    Host& host;
    RecordingInput input;
    durnhold::TutorialContext context;
};

TEST_F(TutorialActionsTest, WaitUntilMetAtOnceEndsWithinTheCall)
{
    bool met = true;
    // The condition is first asked inside Start, so one that already holds leaves nothing to wait
    // for.
    a::WaitUntil step;
    step.Until = std::make_unique<Flag>(&met);
    EXPECT_FALSE(Running(Run(step)));
}

TEST_F(TutorialActionsTest, WaitUntilWithATwoSecondWaitActionEndsAfterTheTwoSecondsAndOneFrame)
{
    bool met = false;
    a::WaitUntil step;
    // Flag gets the address of met, so a change to the variable reaches the step while it runs.
    step.Until = std::make_unique<Flag>(&met);
    auto wait = std::make_unique<a::Wait>();
    wait->Time = 2.0f;
    step.WaitAction = std::move(wait);
    const auto h = Run(step);
    // By now the step is inside its wait action, so the new value goes unread until that action
    // has ended.
    met = true; // true right after the first test
    Frames(100); // 2 s of 0.02 s frames: the wait action ends in the last of them
    // The condition is asked again one frame after the wait action ends, so the step takes 101
    // frames: 100 for the wait and one for the second test.
    EXPECT_TRUE(Running(h));
    Frame();
    EXPECT_FALSE(Running(h));
}

TEST_F(TutorialActionsTest, ScaledWaitsStallWhileTheGameIsPausedAndTheRealTimeWaitDoesNot)
{
    a::Wait scaled;
    scaled.Time = 0.5f;
    a::WaitTime scaledToo;
    scaledToo.Seconds = 0.5f;
    a::WaitRealtime real;
    real.Time = 0.5f;
    // The scale is zero before the steps start, so the two scaled waits gain nothing from the 30
    // frames below, while the real-time wait passes its 0.5 s.
    engine::Time::SetTimeScale(0.0f);
    const auto hs = Run(scaled), ht = Run(scaledToo), hr = Run(real);
    Frames(30); // 0.6 s of real time
    EXPECT_TRUE(Running(hs));
    EXPECT_TRUE(Running(ht));
    EXPECT_FALSE(Running(hr));
    engine::Time::SetTimeScale(1.0f);
    // 25 frames of 0.02 s make up the 0.5 s; the 26th takes the waits past the limit. Time from
    // the paused frames must not be needed here.
    Frames(26);
    EXPECT_FALSE(Running(hs));
    EXPECT_FALSE(Running(ht));
}

TEST_F(TutorialActionsTest, AnEmptyEntryOfASequenceCostsOneFrame)
{
    std::vector<std::unique_ptr<durnhold::TutorialAction>> steps;
    // A null entry is legal in a sequence: it is passed over, but the routine still yields once
    // for it. That is why the print is missing after Run and there after one frame.
    steps.push_back(nullptr);
    steps.push_back(Print("after the empty one"));
    auto sequence = Sequence(std::move(steps));
    const auto h = Run(*sequence);
    EXPECT_EQ(log->Count("after the empty one"), 0u);
    Frame();
    EXPECT_EQ(log->Count("after the empty one"), 1u);
    EXPECT_FALSE(Running(h));
    // The frame is the price of an empty entry, not of an empty list: with no entries there is
    // nothing to yield for.
    a::And empty;
    EXPECT_FALSE(Running(Run(empty))) << "an empty list ends at once";
}

TEST_F(TutorialActionsTest, ClampDustRaisesTheChangeEventWithTheClampedAmountAlsoInsideTheRange)
{
    // The rows with 8 and 2 fix the order of the tests. 5 is below 8 and becomes 8, although that
    // is over the maximum; 9 passes the lower test and is then cut to 2.
    struct Case {
        int dust, min, max, expected;
    } cases[] = {
        {5, 0, 10, 5},    // inside: unchanged, still raised
        {-3, 0, 10, 0},   // below
        {12, 0, 10, 10},  // above
        {3, 8, 2, 8},     // MinValue above MaxValue: below MinValue becomes MinValue
        {9, 8, 2, 2},     // any other value becomes MaxValue
        {5, 8, 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("dust " + std::to_string(c.dust) + " in [" + std::to_string(c.min) + ", " + std::to_string(c.max) + "]");
        profile.DustQuantity = c.dust;
        std::vector<int> raised;
        // Connected after the starting amount is set, so the list holds what the step raises. The
        // connection is declared after the vector and therefore goes first at the end of the pass,
        // before the vector it writes to.
        auto connection = profile.OnChangeDustQuantity.AddScoped([&](int value) { raised.push_back(value); });
        a::ClampDust step;
        step.MinValue = c.min;
        step.MaxValue = c.max;
        EXPECT_FALSE(Running(Run(step)));
        EXPECT_EQ(profile.DustQuantity, c.expected);
        // Comparing the whole list also proves that the event came exactly once, even for 5 in [0,
        // 10], where the amount does not change.
        EXPECT_EQ(raised, (std::vector<int>{c.expected}));
    }
}

TEST_F(TutorialActionsTest, PauseToggleOffWithNoPauseHeldRaisesThePauseStateAndSetsTheTimeScale)
{
    durnhold::TimeEntity time(timeSettings);
    time.Start();
    context.Time = &time;
    std::vector<bool> states;
    // Listening starts after Start, so a change raised by starting the clock would not appear in
    // the list.
    auto connection = time.OnPauseStateChanged.AddScoped([&](bool paused) { states.push_back(paused); });
    // A scale other than 1 shows that the step really writes it: with no pause to release, 0.5
    // must still become 1.
    engine::Time::SetTimeScale(0.5f);
    a::PauseToggle play;
    Run(play);
    EXPECT_EQ(states, (std::vector<bool>{false}));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    a::PauseToggle pause;
    pause.IsPause = true;
    Run(pause);
    EXPECT_TRUE(time.IsTutorPause(input.PauseOwner())) << "the dispatcher owns the tutorial's pause";
    // The same step object runs a second time, now with a pause held. Pauses are kept by owner, so
    // this works because both steps use the input's PauseOwner.
    Run(play);
    EXPECT_FALSE(time.IsPaused());
}

TEST_F(TutorialActionsTest, EveryInputStepMakesItsOneDispatcherCall)
{
    auto lockExcept = std::make_unique<a::LockInputExcept>();
    lockExcept->KeyNames = {"Spider_Docking", "Aim"};
    auto lockName = std::make_unique<a::LockInputByName>();
    lockName->InputName = "Spider_Docking";
    auto unlockName = std::make_unique<a::UnlockInputByName>();
    unlockName->InputName = "Spider_Docking";
    auto detach = std::make_unique<a::InputDeatachLockToggle>();
    detach->IsLocked = true;
    // Pairs a step with the text RecordingInput keeps for its call: the method name and, after a
    // colon, the argument. The list of names is recorded as its size, so two keys give
    // LockAllExcept:2, and the flag true is recorded as 1.
    std::vector<std::pair<std::unique_ptr<durnhold::TutorialAction>, std::string>> cases;
    cases.emplace_back(std::move(lockExcept), "LockAllExcept:2");
    cases.emplace_back(std::make_unique<a::UnlockAll>(), "UnlockAll");
    cases.emplace_back(std::move(lockName), "LockByName:Spider_Docking");
    cases.emplace_back(std::move(unlockName), "UnlockByName:Spider_Docking");
    cases.emplace_back(std::move(detach), "DeatachLockToggle:1");
    cases.emplace_back(std::make_unique<a::LockInputExceptDocking>(), "LockAllExceptDocking");
    cases.emplace_back(std::make_unique<a::UnlockInputExceptDocking>(), "UnlockAllExceptDocking");
    cases.emplace_back(std::make_unique<a::LockInputExceptQuitFromSpider>(), "LockAllExceptQuitFromSpider");
    cases.emplace_back(std::make_unique<a::UnlockInputExceptQuitFromSpider>(), "UnlockAllExceptQuitFromSpider");
    cases.emplace_back(std::make_unique<a::LockInputExceptConstruction>(), "LockAllExceptConstruction");
    cases.emplace_back(std::make_unique<a::UnlockInputExceptConstruction>(), "UnlockAllExceptConstruction");
    cases.emplace_back(std::make_unique<a::LockInputExceptRocket>(), "LockAllExceptRocket");
    cases.emplace_back(std::make_unique<a::UnlockInputExceptRocket>(), "UnlockAllExceptRocket");
    cases.emplace_back(std::make_unique<a::LockInputExceptTurretSwitch>(), "LockAllExceptTurretSwitch");
    cases.emplace_back(std::make_unique<a::UnlockInputExceptTurretSwitch>(), "UnlockAllExceptTurretSwitch");
    for (auto& [step, call] : cases) {
        SCOPED_TRACE(std::string(step->TypeName()));
        // Emptied for each step, so the comparison below fails on a second call as well as on a
        // wrong or missing one.
        input.calls.clear();
        EXPECT_FALSE(Running(Run(*step))) << "ends at once";
        EXPECT_EQ(input.calls, (std::vector<std::string>{call}));
    }
    // Without a dispatcher (the menu runner) an input step fails.
    context.Input = nullptr;
    a::UnlockAll unlock;
    // The failure does not come out of Run as an exception; it shows up in the log, with the
    // step's type name in front.
    Run(unlock);
    EXPECT_TRUE(log->Contains("Actions.Tutorial.Input.UnlockAll: the tutorial has no input dispatcher"));
}

// The game runner's input is the gameplay dispatcher itself: its locks and its pause owner.
TEST_F(TutorialActionsTest, TheGameRunnersInputStepsReachTheDispatcher)
{
    durnhold::TimeEntity time(timeSettings);
    time.Start();
    durnhold::PlayerInputSystemHandler dispatcher;
    // The dispatcher gets the same clock as the context, so the pause the step sets can be looked
    // up in time under the dispatcher's address.
    dispatcher.Inject(time);
    durnhold::TutorialInput tutorialInput(dispatcher);
    context.Input = &tutorialInput;
    context.Time = &time;
    a::LockInputExceptRocket lock;
    Run(lock);
    EXPECT_TRUE(dispatcher.IsLocked());
    a::UnlockInputExceptRocket unlock;
    Run(unlock);
    EXPECT_FALSE(dispatcher.IsLocked());
    a::PauseToggle pause;
    pause.IsPause = true;
    Run(pause);
    // The owner is the dispatcher, not the TutorialInput that wraps it; asking with the wrapper's
    // address would name another owner.
    EXPECT_TRUE(time.IsTutorPause(&dispatcher));
    a::PauseToggle play;
    // Releases the pause while its owner and the clock still exist; both are locals of this test.
    Run(play);
}

TEST_F(TutorialActionsTest, BranchesWithoutAConditionTakeTheirFirstStep)
{
    // With no Condition set the step acts as if the condition were met, so Action runs.
    a::If when;
    when.Action = Print("if ran");
    Run(when);
    a::IfElse either;
    either.IfAction = Print("if-else took the first");
    either.ElseAction = Print("if-else took the second");
    Run(either);
    bool met = false;
    a::IfElse unmet;
    // Here a condition is present and answers false, so the choice falls on ElseAction; IfAction
    // may stay empty because it is not taken.
    unmet.Condition = std::make_unique<Flag>(&met);
    unmet.ElseAction = Print("else ran");
    Run(unmet);
    EXPECT_EQ(log->Count("if ran"), 1u);
    EXPECT_EQ(log->Count("if-else took the first"), 1u);
    EXPECT_EQ(log->Count("if-else took the second"), 0u);
    EXPECT_EQ(log->Count("else ran"), 1u);
}

TEST_F(TutorialActionsTest, ForceCompleteStoresATutorialMarkedDontSaveOnce)
{
    // The mark does not hold back ForceComplete: the id is written to the profile all the same.
    durnhold::TutorialAsset& other = Tutorial("Other", nullptr, {}, /*dontSave*/ true);
    a::ForceComplete step;
    step.Asset = &other;
    Run(step);
    // The second run finds the id already stored and must not add it again, so the list keeps one
    // entry.
    Run(step);
    EXPECT_EQ(profile.Tutorials, (std::vector<std::string>{other.Id()}));
}

} // namespace
} // namespace tutorialtest
