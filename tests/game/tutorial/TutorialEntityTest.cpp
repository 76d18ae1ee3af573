// The tutorial runner: which tutorials it starts, what it records, its follow-ups, its boxes and its clean-up.
#include "game/tutorial/TutorialEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "game/tutorial/message/TutorialMessage.h"
#include "game/tutorial/message/TutorialMessageAsset.h"
#include "tests/game/tutorial/TutorialRig.h"
#include "tests/support/MobileSwitch.h"

namespace tutorialtest {
namespace {

using durnhold::TutorialAsset;

// These tests start tutorials through TestRunner, step frames by hand, and then compare the
// runner's table, the ids in profile.Tutorials and the captured log. The log is what shows the
// order in which tutorials were examined.
class TutorialEntityTest : public TutorialRig {
protected:
    // Recovers the order of visits from the log: a line "Try start Root" yields "Root". rfind with
    // position 0 tests the start of the text alone, and 10 is the length of the prefix with its
    // trailing space, so prefix and number must change together.
    std::vector<std::string> TryStartLines() const
    {
        std::vector<std::string> lines;
        for (const auto& line : log->Lines())
            if (line.text.rfind("Try start ", 0) == 0)
                lines.push_back(line.text.substr(10));
        return lines;
    }
};

TEST_F(TutorialEntityTest, ACompletedRootIsSkippedAndItsFollowUpsAreExaminedInOrderRecursively)
{
    // Follow-ups are built before the tutorials that name them, because Tutorial() takes their
    // addresses. Forever() keeps a started one in the table so that IsRunning can still see it.
    TutorialAsset& deep = Tutorial("Deep", Forever());
    TutorialAsset& second = Tutorial("Second", Forever());
    TutorialAsset& first = Tutorial("First", nullptr, {&deep});
    TutorialAsset& root = Tutorial("Root", nullptr, {&first, &second});
    // Completion is recorded by id. Root and First count as done before the runner exists, so
    // neither may start and the walk has to pass through both.
    profile.Tutorials = {root.Id(), first.Id()};
    TestRunner runner(settings, &profile, scene);
    runner.TryStart(&root);
    // The walk goes depth first: First's own follow-up, Deep, comes before Root's second one. It
    // all happens inside TryStart, as no frame has been stepped yet.
    EXPECT_EQ(TryStartLines(), (std::vector<std::string>{"Root", "First", "Deep", "Second"}));
    EXPECT_FALSE(runner.IsRunning(root));
    EXPECT_FALSE(runner.IsRunning(first));
    EXPECT_TRUE(runner.IsRunning(deep));
    EXPECT_TRUE(runner.IsRunning(second)) << "two follow-ups side by side";
}

// Mended: completed tutorials that name themselves or each other were walked for ever.
TEST_F(TutorialEntityTest, CompletedTutorialsNamingThemselvesOrEachOtherAreVisitedOnceInAWalk)
{
    TutorialAsset& a = Tutorial("A");
    TutorialAsset& b = Tutorial("B");
    TutorialAsset& open = Tutorial("Open", Forever());
    // A cycle cannot be passed to Tutorial(), since each side needs the other's address, so the
    // links are set once both exist.
    a.NextTutorials = {&a, &b};
    b.NextTutorials = {&a, &open};
    profile.Tutorials = {a.Id(), b.Id()};
    TestRunner runner(settings, &profile, scene);
    runner.TryStart(&a);
    // A is visited first; its link to itself is dropped, then B is visited, B's link back to A is
    // dropped too, and Open is reached last. A dropped link does not even write a log line.
    EXPECT_EQ(TryStartLines(), (std::vector<std::string>{"A", "B", "Open"}));
    EXPECT_TRUE(runner.IsRunning(open));
}

TEST_F(TutorialEntityTest, ATutorialWaitsItsFirstFrameIsStoredAndTriesItsFollowUpsThenLeavesTheTable)
{
    TutorialAsset& next = Tutorial("Next", Forever());
    TutorialAsset& root = Tutorial("Root", nullptr, {&next});
    TestRunner runner(settings, &profile, scene);
    runner.TryStart(&root);
    // TryStart puts the tutorial in the table at once, while TutorialStarted turns true only after
    // a frame has passed. Code that asks both in the same frame gets different answers.
    EXPECT_TRUE(runner.IsRunning(root));
    EXPECT_FALSE(runner.TutorialStarted());
    Frame(); // the runner's first wait
    EXPECT_TRUE(runner.TutorialStarted());
    EXPECT_TRUE(profile.Tutorials.empty()) << "no root step: one more frame";
    Frame();
    // The second frame stores the id, takes Root out of the table and starts Next, so no frame
    // boundary shows Root finished with its follow-up still waiting.
    EXPECT_EQ(profile.Tutorials, (std::vector<std::string>{root.Id()}));
    EXPECT_FALSE(runner.IsRunning(root));
    EXPECT_TRUE(runner.IsRunning(next));
    runner.TryStart(&root); // completed now: straight to its follow-up, which already runs
    // The one entry is Next: Root was not entered again, and Next was not started twice.
    EXPECT_EQ(runner.RunningCount(), 1u);
}

TEST_F(TutorialEntityTest, ADontSaveTutorialRunsAgainAndTriesItsFollowUpsEachTime)
{
    int runs = 0;
    TutorialAsset& next = Tutorial("Next", Print("next ran"));
    // With dontSave set, the id of Again does not reach the profile, so the second round finds it
    // open and runs it again. Next is an ordinary tutorial and is recorded, which stops it in
    // round two.
    TutorialAsset& again = Tutorial("Again", Print("again ran"), {&next}, /*dontSave*/ true);
    TestRunner runner(settings, &profile, scene);
    for (; runs < 2; ++runs) {
        runner.TryStart(&again);
        Frames(3);
        EXPECT_FALSE(runner.IsRunning(again));
    }
    EXPECT_EQ(log->Count("again ran"), 2u);
    EXPECT_EQ(log->Count("next ran"), 1u) << "its follow-up was stored the first time";
    EXPECT_EQ(profile.Tutorials, (std::vector<std::string>{next.Id()}));
}

TEST_F(TutorialEntityTest, RequestingARunningTutorialAgainDoesNothing)
{
    // The steps come from a lambda called on the spot because a braced list would have to copy its
    // elements, and unique_ptr cannot be copied.
    TutorialAsset& t = Tutorial("Once", Sequence([] {
        std::vector<std::unique_ptr<durnhold::TutorialAction>> s;
        s.push_back(Print("started"));
        s.push_back(Forever());
        return s;
    }()));
    TestRunner runner(settings, &profile, scene);
    runner.StartTutorial(&t);
    Frame();
    // Both ways in are tried against the running tutorial. A second routine would print "started"
    // again in the next frame, so the count of one shows that no routine was added.
    runner.StartTutorial(&t);
    runner.TryStart(&t);
    Frame();
    EXPECT_EQ(log->Count("started"), 1u);
    EXPECT_EQ(runner.RunningCount(), 1u);
}

TEST_F(TutorialEntityTest, TwoFollowUpsShowingOneMessageAssetGetOneBoxAndConfirmedHoldsForABoxNeverShown)
{
    // The assets are declared before the runner and so outlive it, which matters because its boxes
    // point back at them.
    durnhold::TutorialMessageAsset message;
    durnhold::TutorialMessageAsset never;
    // Builds a fresh step tree on each call, since a tutorial owns its action. Both trees point at
    // the same message asset, which is the clash under test.
    auto show = [&] {
        std::vector<std::unique_ptr<durnhold::TutorialAction>> s;
        auto m = std::make_unique<a::MessageShow>();
        m->Asset = &message;
        s.push_back(std::move(m));
        s.push_back(Forever());
        return Sequence(std::move(s));
    };
    TutorialAsset& x = Tutorial("X", show());
    TutorialAsset& y = Tutorial("Y", show());
    TutorialAsset& root = Tutorial("Root", nullptr, {&x, &y});
    TestRunner runner(settings, &profile, scene);
    // Confirmed means that no box for the asset is showing, not that a player pressed something.
    // An asset that was not shown therefore counts as confirmed.
    EXPECT_TRUE(runner.MessageConfirmed(never));
    runner.TryStart(&root);
    Frames(3);
    EXPECT_TRUE(runner.IsRunning(x));
    EXPECT_TRUE(runner.IsRunning(y));
    ASSERT_EQ(runner.Messages().size(), 1u);
    EXPECT_EQ(runner.Messages()[0]->Asset(), &message);
    EXPECT_FALSE(runner.MessageConfirmed(message));
    EXPECT_EQ(runner.Create(message), nullptr) << "a second box for the same asset is refused";
    EXPECT_TRUE(runner.MessageConfirmed(never));
}

TEST_F(TutorialEntityTest, AFailedStepLeavesItsTutorialUnsavedUntriedFollowUpsAndInTheTable)
{
    TutorialAsset& next = Tutorial("Next", Print("next ran"));
    // A WaitUntil without its condition fails when it runs, not when it is built, so the tutorial
    // starts normally and breaks inside its routine.
    TutorialAsset& broken = Tutorial("Broken", std::make_unique<a::WaitUntil>(), {&next}); // no Until
    TestRunner runner(settings, &profile, scene);
    runner.TryStart(&broken);
    Frames(3);
    EXPECT_TRUE(profile.Tutorials.empty());
    EXPECT_TRUE(runner.IsRunning(broken)) << "kept, so this runner does not start it again";
    EXPECT_EQ(log->Count("next ran"), 0u);
    EXPECT_TRUE(log->Contains("field 'Until' is empty"));
    runner.TryStart(&broken);
    Frames(2);
    // Still one error after the second TryStart: the failed tutorial holds its place in the table,
    // and that blocks a restart that would fail and log again.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 1u);
}

TEST_F(TutorialEntityTest, WithoutAProfileOnlyTheTryStartLineIsWritten)
{
    TutorialAsset& t = Tutorial("Lonely", Print("ran"));
    // With no profile there is no record of what is completed, and the runner then starts nothing.
    // The request is still logged.
    TestRunner runner(settings, nullptr, scene);
    runner.TryStart(&t);
    Frames(3);
    EXPECT_EQ(TryStartLines(), (std::vector<std::string>{"Lonely"}));
    EXPECT_EQ(runner.RunningCount(), 0u);
    EXPECT_EQ(log->Count("ran"), 0u);
}

TEST_F(TutorialEntityTest, TheTwoFixedTutorialsNeverRunOnPhonesAndRunElsewhere)
{
    for (bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        testsupport::MobileSwitch platform(phone);
        for (const char* id : durnhold::TutorialEntity::MobileBarredIds) {
            // The letter and the id keep the file names of the four kinds of pass apart, as
            // Tutorial() writes one file per name.
            TutorialAsset& next = Tutorial(std::string("Next") + (phone ? "P" : "D") + id, Forever());
            TutorialAsset& barred = Tutorial(std::string("Barred") + (phone ? "P" : "D") + id, nullptr, {&next});
            // Replaces the id written by Tutorial() with a barred one, since the runner recognises
            // these tutorials by id.
            barred.InternalId = id;
            // A new profile for each pass, so an id found in it at the end was stored by this
            // pass.
            durnhold::ProfileEntity fresh{"2", 1};
            TestRunner runner(settings, &fresh, scene);
            runner.TryStart(&barred);
            Frames(3);
            // On a phone the barred tutorial is neither run nor treated as completed, so the walk
            // does not go on to its follow-ups as it would for a stored one.
            EXPECT_EQ(runner.IsRunning(next), !phone) << "its follow-ups are reached only through a run";
            EXPECT_EQ(!fresh.Tutorials.empty(), !phone);
        }
    }
}

TEST_F(TutorialEntityTest, CleanUpStopsEveryTutorialHidesItsBoxesAndSaysSo)
{
    durnhold::TutorialMessageAsset message;
    auto m = std::make_unique<a::MessageShow>();
    m->Asset = &message;
    std::vector<std::unique_ptr<durnhold::TutorialAction>> steps;
    steps.push_back(std::move(m));
    steps.push_back(Forever());
    // Sits behind a wait without end, so it would print only if stopping the routine let it carry
    // on to the next step.
    steps.push_back(Print("never"));
    TutorialAsset& t = Tutorial("Shown", Sequence(std::move(steps)));
    TestRunner runner(settings, &profile, scene);
    runner.TryStart(&t);
    Frames(2);
    ASSERT_EQ(runner.Messages().size(), 1u);
    runner.CleanUp();
    EXPECT_EQ(runner.RunningCount(), 0u);
    EXPECT_TRUE(runner.Messages().empty());
    EXPECT_TRUE(runner.MessageConfirmed(message));
    EXPECT_EQ(log->Count("Tutorial CleanUp"), 1u);
    // Gives a routine that survived the clean-up a chance to show itself by printing or by storing
    // the id.
    Frames(3);
    EXPECT_EQ(log->Count("never"), 0u);
    EXPECT_TRUE(profile.Tutorials.empty());
}

// Mended: the game runner's routines ran on against the services of a scene that had ended. Under the asan
// preset a routine left waiting here would read the freed clock.
TEST_F(TutorialEntityTest, LeavingMidWaitUntilStopsTheRoutineBeforeItsServicesGo)
{
    // Held by pointer so that the test can destroy the clock while the runner is still alive.
    auto time = std::make_unique<durnhold::TimeEntity>(timeSettings);
    TutorialAsset& night = Tutorial("Night", Until(std::make_unique<c::IsNight>()));
    {
        TestRunner runner(settings, &profile, scene);
        // The clock must be in place before frames run, because IsNight reads it through the
        // runner's services each time the wait asks.
        runner.Services().Time = time.get();
        runner.TryStart(&night);
        Frames(3);
        EXPECT_TRUE(runner.IsRunning(night));
        runner.CleanUp(); // what the game scene's container disposal does
        time.reset();
        Frames(3);
    }
    Frames(2);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    // The scheduler is shared by the whole process, so a count of zero shows that nothing was left
    // behind for a later test either.
    EXPECT_EQ(engine::async::Scheduler::Main().RunningCount(), 0u);
}

} // namespace
} // namespace tutorialtest
