#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/AllocationWindow.h"

namespace {

struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnValue(int v) { calls->push_back(name + std::to_string(v)); }
};

TEST(Event, HandlersRunInOrderAndTwiceWhenAddedTwice)
{
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    engine::Event<int> event;
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));

    // Removal takes out the last registration only.
    calls.clear();
    event.Remove(&a, &Listener::OnValue);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));

    // Removing what was never added changes nothing.
    Listener c{&calls, "c"};
    event.Remove(&c, &Listener::OnValue);
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, RaiseWalksTheListAsItWasWhenItBegan)
{
    std::vector<std::string> calls;
    engine::Event<> event;
    engine::EventConnection second;
    event.Add([&] {
        calls.push_back("first");
        event.Remove(second);                           // not called in this raise any more
        event.Add([&] { calls.push_back("late"); });    // not called in this raise yet
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Add([&] { calls.push_back("third"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "late"}));
}

TEST(Event, EmptyEventRaisesWithoutHandlers)
{
    engine::Event<int, float> event;
    event.Raise(1, 2.0f);
    EXPECT_TRUE(event.Empty());
}

// The ways an owner can tie its handler to its own life; the first two unsubscribe by hand as it dies.
enum class Tie { RemoveByPair, RemoveByConnection, TiedToObject, TiedToRef, Scoped };

class Subscriber final : public engine::Object {
public:
    Subscriber(engine::Event<int>& event, Tie tie, std::vector<int>* heard) : m_Event(event), m_Tie(tie), m_Heard(heard)
    {
        switch (tie) {
        case Tie::RemoveByPair: event.Add(this, &Subscriber::OnValue); break;
        case Tie::RemoveByConnection: m_Connection = event.Add([this](int v) { OnValue(v); }); break;
        case Tie::TiedToObject: event.Add(*this, [this](int v) { OnValue(v); }); break;
        case Tie::TiedToRef: event.Add(engine::Ref<Subscriber>(this), [this](int v) { OnValue(v); }); break;
        case Tie::Scoped: m_Scoped = event.AddScoped([this](int v) { OnValue(v); }); break;
        }
    }
    ~Subscriber() override
    {
        if (m_Tie == Tie::RemoveByPair)
            m_Event.Remove(this, &Subscriber::OnValue);
        else if (m_Tie == Tie::RemoveByConnection)
            m_Event.Remove(m_Connection);
    }
    // Reads this object's members: run on a freed subscriber, the address sanitizer reports it.
    void OnValue(int v) { m_Heard->push_back(v); }

private:
    engine::Event<int>& m_Event;
    Tie m_Tie;
    std::vector<int>* m_Heard;
    engine::EventConnection m_Connection;
    engine::ScopedConnection m_Scoped;
};

TEST(Event, AHandlerFreedByAnEarlierHandlerOfTheSameRaiseIsNotCalled)
{
    const struct {
        const char* name;
        Tie tie;
    } cases[] = {
        {"removed by its pair as it dies", Tie::RemoveByPair},
        {"removed by its connection as it dies", Tie::RemoveByConnection},
        {"tied to its object", Tie::TiedToObject},
        {"tied to a ref of its object", Tie::TiedToRef},
        {"held by a scoped connection", Tie::Scoped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> heard;
        engine::Event<int> event;
        std::unique_ptr<Subscriber> doomed;
        event.Add([&](int) { doomed.reset(); });
        doomed = std::make_unique<Subscriber>(event, c.tie, &heard);
        const auto survivor = std::make_unique<Subscriber>(event, c.tie, &heard);
        event.Raise(1);
        EXPECT_EQ(heard, std::vector<int>{1}); // the survivor only
        event.Raise(2);
        EXPECT_EQ(heard, (std::vector<int>{1, 2}));
        EXPECT_EQ(event.Count(), 2u);
    }
}

struct Thing final : engine::Object {};

class Watcher final : public engine::Component {};

TEST(Event, ATiedHandlerIsSkippedOnceItsObjectIsGoneAndDroppedAtTheNextChange)
{
    std::vector<std::string> calls;
    engine::Event<int> event;
    auto a = std::make_unique<Thing>();
    auto b = std::make_unique<Thing>();
    auto capture = std::make_shared<int>(0);
    const std::weak_ptr<int> captured = capture;
    event.Add([&](int) { calls.push_back("plain"); });
    event.Add(*a, [&calls, capture](int) { calls.push_back("a"); });
    capture.reset();
    event.Add(engine::Ref<Thing>(b.get()), [&](int) { calls.push_back("b"); });
    event.Add([&](int) { calls.push_back("last"); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "a", "b", "last"}));

    calls.clear();
    a.reset();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "b", "last"}));
    EXPECT_EQ(event.Count(), 3u);
    EXPECT_FALSE(captured.expired()); // raising changes nothing, so it allocates nothing
    const engine::EventConnection tiedToB = event.Add(*b, [&](int) { calls.push_back("b again"); });
    EXPECT_TRUE(captured.expired());  // the change dropped the handler of the freed object

    // A tied handler is removable by its connection while its object lives; one tied to a gone object is not added.
    event.Remove(tiedToB);
    const engine::Ref<Thing> stale(b.get());
    b.reset();
    EXPECT_FALSE(event.Add(stale, [&](int) { calls.push_back("stale"); }));
    calls.clear();
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "last"}));

    // A component goes with its scene object at the end of the frame that destroyed it.
    engine::Scene scene{"Test", 0};
    Watcher& watcher = scene.CreateObject("watcher").AddComponent<Watcher>();
    event.Add(watcher, [&](int) { calls.push_back("watcher"); });
    scene.Destroy(watcher.Owner());
    scene.EndOfFrame();
    calls.clear();
    event.Raise(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "last"}));
}

TEST(Event, AScopedConnectionRemovesItsHandlerAndMayOutliveItsEvent)
{
    std::vector<std::string> calls;
    auto event = std::make_unique<engine::Event<>>();
    {
        const engine::ScopedConnection inner = event->AddScoped([&] { calls.push_back("inner"); });
        event->Raise();
    }
    event->Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"inner"});
    EXPECT_TRUE(event->Empty());

    // Moving hands the registration over; assigning over a connection removes what it held.
    engine::ScopedConnection held = event->AddScoped([&] { calls.push_back("a"); });
    engine::ScopedConnection other = std::move(held);
    held.Disconnect(); // holds nothing any more
    calls.clear();
    event->Raise();
    other = event->AddScoped([&] { calls.push_back("b"); });
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(event->Count(), 1u);

    // The event goes first: the connection neither reaches into it nor keeps it.
    engine::ScopedConnection spare = event->AddScoped([&] { calls.push_back("spare"); });
    event.reset();
    other.Disconnect();
    engine::ScopedConnection moved = std::move(spare);
}

TEST(Event, AHandlerThatClearsOrDestroysItsEventStopsTheRaise)
{
    const struct {
        const char* name;
        bool destroy;
    } cases[] = {{"cleared", false}, {"destroyed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> calls;
        auto event = std::make_unique<engine::Event<>>();
        const engine::ScopedConnection later = event->AddScoped([&] { calls.push_back("later"); });
        engine::Event<>& raised = *event;
        raised.Add([&] {
            calls.push_back("first");
            if (c.destroy)
                event.reset();
            else
                event->Clear();
        });
        raised.Add([&] { calls.push_back("second"); });
        raised.Raise();
        EXPECT_EQ(calls, (std::vector<std::string>{"later", "first"}));
    }
}

} // namespace

TEST(Event, ContainsTellsWhetherAMemberHandlerIsOn)
{
    struct Target {
        void Hit(int) {}
        void Other(int) {}
    } target, other;
    engine::Event<int> event;
    EXPECT_FALSE(event.Contains(&target, &Target::Hit));
    event.Add(&target, &Target::Hit);
    EXPECT_TRUE(event.Contains(&target, &Target::Hit));
    EXPECT_FALSE(event.Contains(&target, &Target::Other)) << "another method of the same object";
    EXPECT_FALSE(event.Contains(&other, &Target::Hit)) << "the same method of another object";
    event.Remove(&target, &Target::Hit);
    EXPECT_FALSE(event.Contains(&target, &Target::Hit));
}

namespace {

// A unit dying lets go of a dozen subscriptions in one frame: outside a raise, each removal takes its handler
// out of the list in place, with no copy of it; the handlers left keep their order, and a handler subscribed
// again afterwards runs once.
TEST(Event, RemovingAHandlerOutsideARaiseAllocatesNothing)
{
    std::vector<std::string> calls;
    calls.reserve(16);
    engine::Event<int> event;
    Listener member{&calls, "m"};
    const engine::EventConnection first = event.Add([&](int) { calls.push_back("first"); });
    std::vector<engine::ScopedConnection> scoped;
    for (int i = 0; i < 4; ++i)
        scoped.push_back(event.AddScoped([&](int) { calls.push_back("scoped"); }));
    event.Add(&member, &Listener::OnValue);
    const engine::EventConnection last = event.Add([&](int) { calls.push_back("last"); });

    const testsupport::AllocationWindow window;
    event.Remove(first);
    for (int i = 0; i < 3; ++i)
        scoped[i].Disconnect();
    event.Remove(&member, &Listener::OnValue);
    EXPECT_EQ(window.Count(), 0u);

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"scoped", "last"}));
    calls.clear();
    event.Remove(last);
    scoped.clear();
    EXPECT_TRUE(event.Empty());
    event.Add(&member, &Listener::OnValue);
    event.Raise(2);
    EXPECT_EQ(calls, std::vector<std::string>{"m2"});
}

// A handler's captures may reach back into its event as they are freed: one removed outside a raise is freed
// only once the list is whole again, so what its captures take off or put on is seen by the next raise, and a
// capture that destroys the event leaves nothing freed to be read.
TEST(Event, AHandlerWhoseCapturesReachIntoTheEventAsTheyAreFreedIsTakenOffCleanly)
{
    // Runs its action when the last copy of the handler holding it is freed.
    struct OnFree {
        std::function<void()> action;
        ~OnFree() { action(); }
    };
    const struct {
        const char* name;
        bool destroyEvent;
    } cases[] = {{"takes a neighbour off and puts a new handler on", false}, {"destroys the event", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> calls;
        auto event = std::make_unique<engine::Event<>>();
        event->Add([&] { calls.push_back("before"); });
        const engine::EventConnection neighbour = event->Add([&] { calls.push_back("neighbour"); });
        auto guard = std::make_shared<OnFree>();
        guard->action = [&, destroy = c.destroyEvent] {
            if (destroy) {
                event.reset();
                return;
            }
            event->Remove(neighbour);
            event->Add([&] { calls.push_back("added"); });
        };
        const engine::EventConnection freed = event->Add([&calls, guard] { calls.push_back("freed"); });
        guard.reset();
        event->Add([&] { calls.push_back("after"); });

        event->Remove(freed);
        if (c.destroyEvent) {
            EXPECT_EQ(event, nullptr);
            continue;
        }
        event->Raise();
        EXPECT_EQ(calls, (std::vector<std::string>{"before", "after", "added"}));
        EXPECT_EQ(event->Count(), 3u);
    }
}

} // namespace
