#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        event.Remove(second);                           // still called in this raise
        event.Add([&] { calls.push_back("late"); });    // not called in this raise
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, EmptyEventRaisesWithoutHandlers)
{
    engine::Event<int, float> event;
    event.Raise(1, 2.0f);
    EXPECT_TRUE(event.Empty());
}

} // namespace
