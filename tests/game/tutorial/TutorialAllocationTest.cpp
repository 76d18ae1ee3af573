// A tutorial waiting in WaitUntil costs no heap per frame: its context is built once per run, the test is
// asked once a frame, and the wait parks on the routine host's frame pool.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/tutorial/message/TutorialMessageAsset.h"
#include "tests/game/tutorial/TutorialRig.h"
#include "tests/support/AllocationCounter.h"

namespace tutorialtest {
namespace {

using TutorialAllocationTest = TutorialRig;

TEST_F(TutorialAllocationTest, AFrameOfATutorialWaitingInWaitUntilAllocatesNothing)
{
    durnhold::TimeSettings timeSettings;
    durnhold::TimeEntity time(timeSettings);
    time.Start();
    durnhold::TutorialMessageAsset message;
    durnhold::TutorialAsset& other = Tutorial("Other");
    // A wait over several kinds, none of them met: a box that stays shown, the night, a key, Dust, a tutorial.
    auto any = std::make_unique<c::Any>();
    auto confirmed = std::make_unique<c::MessageConfirmed>();
    confirmed->Message = &message;
    any->Conditions.push_back(std::move(confirmed));
    any->Conditions.push_back(std::make_unique<c::IsNight>());
    auto key = std::make_unique<c::IsKeyDown>();
    key->Key = "space";
    any->Conditions.push_back(std::move(key));
    auto dust = std::make_unique<c::ResourceDust>();
    dust->Comparator.Operator = durnhold::CompareOperator::Greater;
    dust->Comparator.Value = 1000;
    any->Conditions.push_back(std::move(dust));
    auto completed = std::make_unique<c::Completed>();
    completed->Tutorial = &other;
    any->Conditions.push_back(std::move(completed));
    auto until = Until(std::move(any));
    auto idle = std::make_unique<a::Wait>();
    idle->Time = 0.0f;
    until->WaitAction = std::move(idle); // a nested step run on every pass too
    auto show = std::make_unique<a::MessageShow>();
    show->Asset = &message;
    std::vector<std::unique_ptr<durnhold::TutorialAction>> steps;
    steps.push_back(std::move(show));
    steps.push_back(std::move(until));
    durnhold::TutorialAsset& waiting = Tutorial("Waiting", Sequence(std::move(steps)));

    TestRunner runner(settings, &profile, scene);
    runner.Services().Time = &time;
    runner.TryStart(&waiting);
    Frames(10); // the box is made and placed, the pools warm up
    ASSERT_TRUE(runner.IsRunning(waiting));
    ASSERT_EQ(runner.Messages().size(), 1u);
    testsupport::AllocationWindow window;
    Frames(300);
    EXPECT_EQ(window.Count(), 0u);
    EXPECT_TRUE(runner.IsRunning(waiting));
}

} // namespace
} // namespace tutorialtest
