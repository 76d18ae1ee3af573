// The window manager: histories, focus and shown state through opens, replacements, closes, going back and
// clearing, the "talents" rule, refused ids, and closes that wait for their animation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/porting/mobile/ChangeLayoutOfSkillsForMobile.h"
#include "game/porting/mobile/TouchControls.h"
#include "tests/game/ui/WindowsFixture.h"

namespace durnhold::windowtest {
namespace {

// Each case starts with A open and compares the history from bottom to top, the state of the
// windows made so far and the close events. History and shown state are separate things: when the
// history is A, B, A, closing A leaves A, B with A hidden although it is still listed.
TEST_F(WindowsTest, HistoriesFocusAndShowingFollowEveryRequest)
{
    using W = WindowsAggregator;
    struct Case {
        const char* what;
        // The steps use static calls alone, so the table can be built before a manager exists.
        std::function<void()> steps;
        std::vector<std::string> history;
        const char* windows;
        std::vector<std::string> closed; // OnCloseWindow, in order
    } cases[] = {
        {"the window on top again: nothing changes", [] { W::SetWindow("A", false); }, {"A"}, "A+*", {}},
        {"over the top one: it stays shown without focus", [] { W::SetWindow("B", false); }, {"A", "B"}, "A+ B+*", {}},
        {"in place of the top one: it is hidden and keeps its focus flag", [] { W::SetWindow("B", true); }, {"A", "B"}, "A-* B+*", {}},
        {"closing the top brings the one below back", [] { W::SetWindow("B", true); W::CloseWindow("B"); }, {"A"}, "A+* B-", {"B"}},
        {"closing the only window does nothing", [] { W::CloseWindow("A"); }, {"A"}, "A+*", {}},
        {"closing a window never made does nothing", [] { W::CloseWindow("C"); }, {"A"}, "A+*", {}},
        {"a window twice in the history", [] { W::SetWindow("B", false); W::SetWindow("A", false); }, {"A", "B", "A"}, "A+* B+", {}},
        {"closing its top entry leaves the lower one", [] { W::SetWindow("B", false); W::SetWindow("A", false); W::CloseWindow("A"); },
         {"A", "B"}, "A- B+*", {"A"}},
        {"closed from below the top it leaves the history", [] { W::SetWindow("B", false); W::SetWindow("C", false); W::CloseWindow("B"); },
         {"A", "C"}, "A+ B- C+*", {"B"}},
        {"and does not come back when the top closes",
         [] { W::SetWindow("B", false); W::SetWindow("C", false); W::CloseWindow("B"); W::CloseWindow("C"); }, {"A"}, "A+* B- C-",
         {"B", "C"}},
        {"clearing keeps the top only", [] { W::SetWindow("B", false); W::SetWindow("C", false); W::DisableAllPrevWindows(); }, {"C"},
         "A- B- C+*", {}},
        {"clearing never hides the window it keeps", [] { W::SetWindow("B", false); W::SetWindow("A", false); W::DisableAllPrevWindows(); },
         {"A"}, "A+* B-", {}},
        {"going back closes the top without the close event", [] { W::SetWindow("B", false); W::OpenPreviousWindow(); }, {"A"}, "A+* B-", {}},
        {"open-or-close opens what is not on top", [] { W::SetOrCloseWindow("B", false); }, {"A", "B"}, "A+ B+*", {}},
        {"and closes what is", [] { W::SetOrCloseWindow("B", false); W::SetOrCloseWindow("B", false); }, {"A"}, "A+* B-", {"B"}},
    };
    for (const Case& c : cases) {
        Manager("A");
        std::vector<std::string> closed;
        const auto connection = W::OnCloseWindow.Add([&](const std::string& id) { closed.push_back(id); });
        c.steps();
        // Clearing closes one window after another over several frames, so the state is read after
        // three of them.
        for (int i = 0; i < 3; ++i)
            Frame();
        // The event is static, so the listener has to leave it before the local closed goes out of
        // scope.
        W::OnCloseWindow.Remove(connection);
        EXPECT_EQ(History(), c.history) << c.what;
        EXPECT_EQ(Windows(), c.windows) << c.what;
        EXPECT_EQ(closed, c.closed) << c.what;
        // Opened means listed in the history, not being on top: with A, B, A it is true for B, and
        // after B was closed from below C it is false.
        EXPECT_EQ(W::IsWindowOpened(Asset("B")), std::find(c.history.begin(), c.history.end(), "B") != c.history.end()) << c.what;
        TearDown(); // a fresh scene for the next case
        SetUp();
    }
}

TEST_F(WindowsTest, ClosesWaitForTheirAnimationAndClearingClosesOneWindowAfterTheOther)
{
    using M = WindowsAggregator;
    Manager("A");
    M::SetWindow("S", false);
    M::SetWindow("B", true); // S's hide first, B only after it
    EXPECT_EQ(W("B"), nullptr) << "not made before the hide ended";
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "S"}));
    // End runs the callback held since the hide began, and only now is B made and listed. S stays
    // in the history and keeps its focus flag while hidden.
    Slow().End();
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "S", "B"}));
    EXPECT_EQ(Windows(), "A+ B+* S-*");

    std::vector<std::string> closed;
    // Windows() is read inside the listener, so the recorded text shows the state at the moment of
    // the event and not after the whole request.
    const auto connection = M::OnCloseWindow.Add([&](const std::string& id) { closed.push_back(id + " with " + Windows()); });
    M::CloseWindow("B"); // S comes back, replaying its show
    EXPECT_EQ(closed, std::vector<std::string>{"B with A+ B- S+*"}) << "raised once S is back";
    // One show came from the first opening and one from the return of S when B closed.
    EXPECT_EQ(Slow().shows, 2);
    M::OnCloseWindow.Remove(connection);

    // Clearing A, S, C: S below C waits for its hide, A after it; the kept top id goes back on.
    M::SetWindow("C", false);
    M::DisableAllPrevWindows();
    EXPECT_EQ(History(), std::vector<std::string>{"A"}) << "C set aside, S closing";
    // Frames alone must not hide A while the callback of S is held: the clearing waits for the
    // animation and not for a time.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_TRUE(W("A")->IsOpened()) << "A waits for S";
    Slow().End();
    // This frame lets the clearing go on from S to A and then put C back.
    Frame();
    EXPECT_EQ(History(), std::vector<std::string>{"C"});
    EXPECT_EQ(Windows(), "A- B- C+* S-");
}

TEST_F(WindowsTest, AnUnknownIdIsReportedAndDroppedAndTalentsHidesTheTouchLayerEvenWhenRefused)
{
    Manager("A");
    int heard = 0;
    // Added after the manager was enabled, so it is called after the manager has dealt with the
    // request.
    const auto connection = WindowsAggregator::OnOpenWindow.Add([&](const std::string&, bool) { ++heard; });
    engine::ScopedCapture log;
    WindowsAggregator::SetWindow("nowhere", false);
    // The message lists the ids in the order in which the manager was given them, which is the
    // order of Ids.
    EXPECT_EQ(log->Count("Asset window with id nowhere not contains in aggregator composite!\n Composite: A, B, C, talents, S"), 1u);
    EXPECT_EQ(heard, 1) << "listeners after the manager still hear it";
    EXPECT_EQ(History(), std::vector<std::string>{"A"});

    // Both flags are static and are set first, so the checks prove that the request cleared them
    // and not that they were never set.
    TouchControls::Active = ChangeLayoutOfSkillsForMobile::Active = true;
    WindowsAggregator::SetWindow("talents", false);
    EXPECT_FALSE(TouchControls::Active);
    EXPECT_FALSE(ChangeLayoutOfSkillsForMobile::Active);
    TouchControls::Active = ChangeLayoutOfSkillsForMobile::Active = true;
    WindowsAggregator::SetWindow("talents", false); // already on top: refused, the flags cleared all the same
    EXPECT_FALSE(TouchControls::Active);
    EXPECT_FALSE(ChangeLayoutOfSkillsForMobile::Active);
    // A single entry for talents shows that the second request was refused.
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "talents"}));
    WindowsAggregator::OnOpenWindow.Remove(connection);
}

TEST_F(WindowsTest, TheFirstOpeningEnablesAWindowBeforeItIsListedAndLaterOnesBeforeItHasFocus)
{
    Manager("A", {"B"});
    EXPECT_EQ(History(), (std::vector<std::string>{"B", "A"})) << "the start windows first, then the start window";
    // Drops the entries of the start windows, so the list holds one entry for each of the three
    // requests below.
    WindowProbe::Seen.clear();
    // The first opening enables C before the history has it. Closing C takes it out before A is
    // enabled, so A finds itself on top. The second opening uses the same C again and lists it
    // first, but gives it the focus only after enabling it.
    WindowsAggregator::SetWindow("C", true);
    WindowsAggregator::CloseWindow("C");
    WindowsAggregator::SetWindow("C", false);
    // A comes back with the focus flag it kept while hidden; C is enabled on top, before it gets the focus.
    EXPECT_EQ(WindowProbe::Seen, (std::vector<std::string>{"C not yet on top, not focused", "A on top, focused",
                                                           "C on top, not focused"}));
}

TEST_F(WindowsTest, ASecondManagerIsReportedAndAManagerGoneDuringAHideIgnoresItsEnd)
{
    engine::ScopedCapture log;
    WindowsAggregator& first = Manager("A");
    engine::SceneObject& other = scene->CreateObject("Second");
    // This object is active, so the second manager is enabled as it is added and meets the first
    // one in place.
    other.AddComponent<WindowsAggregator>();
    EXPECT_EQ(log->Count("WindowsAggregator dublicate instance"), 1u);
    EXPECT_EQ(WindowsAggregator::Instance(), &first);
    // Removing the second manager must leave the first one as the instance, which the requests
    // below depend on.
    scene->Destroy(other);
    scene->EndOfFrame();

    WindowsAggregator::SetWindow("S", false);
    // Fetched now because Slow() goes through the manager's instance, which is null by the time
    // End is called.
    ManualAnimation& slow = Slow();
    int closed = 0;
    const auto connection = WindowsAggregator::OnCloseWindow.Add([&](const std::string&) { ++closed; });
    WindowsAggregator::CloseWindow("S");
    // The component is passed here, not its scene object as for the second manager. The animation
    // is used afterwards, so the object of S has to live on.
    scene->Destroy(first); // the scene's manager goes while S is hiding
    scene->EndOfFrame();
    EXPECT_EQ(WindowsAggregator::Instance(), nullptr);
    slow.End();
    EXPECT_EQ(closed, 0);
    WindowsAggregator::OnCloseWindow.Remove(connection);
    WindowsAggregator::SetWindow("A", false); // no manager: the request is lost
    // Without an instance both questions must still get an answer: not opened, and no window.
    EXPECT_FALSE(WindowsAggregator::IsWindowOpened(Asset("A")));
    EXPECT_EQ(WindowsAggregator::GetWindow(Asset("A")), nullptr);
}

} // namespace
} // namespace durnhold::windowtest
