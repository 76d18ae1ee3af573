// The direction choice: the score of distance over cosine, the 45-degree cone, the minimum distance, and the
// phone, where it chooses nothing.
#include <gtest/gtest.h>

#include <vector>

#include "game/ui/gamepad/GamepadSelectableFunction.h"
#include "tests/support/MobileSwitch.h"

namespace durnhold {
namespace {

// The choosing functions are called here with lists of Point pointers, so Position and
// IsSelectable are all they need from an element. No scene or pad controller has to be set up.
struct Point {
    engine::Vec2 at;
    bool selectable = true;
    engine::Vec2 Position() const { return at; }
    bool IsSelectable() const { return selectable; }
};

// Index of the chosen point among `others`, or -1.
int Choose(engine::Vec2 move, std::vector<Point>& others)
{
    Point origin{{0.0f, 0.0f}};
    // The current element is part of the list as well as being passed on its own, so the function
    // has to leave it out of the choice itself.
    std::vector<Point*> list{&origin};
    for (Point& p : others)
        list.push_back(&p);
    Point* chosen = nullptr;
    const bool found = GamepadSelectableFunction::ChangeSelected_DirectionBased(move, list, &origin, chosen);
    // Checked on every call: the return value and the out pointer must agree on whether something
    // was found.
    EXPECT_EQ(found, chosen != nullptr);
    for (size_t i = 0; i < others.size(); ++i)
        if (chosen == &others[i])
            return static_cast<int>(i);
    // Reached when nothing was chosen, and also if the origin itself came back, since the loop
    // compares only with the addresses in `others`.
    return -1;
}

// For a move along x the score comes to (x * x + y * y) / x. So (1, 0.5) gives 1.25, (1, -0.9)
// gives 1.81 and (2, 0) gives 4 / 2 = 2: a near element somewhat aside can beat a farther one
// straight ahead.
TEST(GamepadSelectableFunction, TheLowestScoreWithinFortyFiveDegreesWins)
{
    // Moving right from (0, 0): (2, 0) scores 2, (1, 0.5) 1.25, (1, -0.9) 1.81; (0.5, 1) lies 63 degrees off.
    struct Case {
        const char* what;
        engine::Vec2 move;
        std::vector<Point> points;
        int chosen;
    } cases[] = {
        {"all four: (1, 0.5) scores lowest", {1, 0}, {{{2, 0}}, {{1, 0.5f}}, {{0.5f, 1}}, {{1, -0.9f}}}, 1},
        {"without it, 1.81 beats 2", {1, 0}, {{{2, 0}}, {{0.5f, 1}}, {{1, -0.9f}}}, 2},
        {"straight ahead alone", {1, 0}, {{{2, 0}}, {{0.5f, 1}}}, 0},
        {"63 degrees off is never taken", {1, 0}, {{{0.5f, 1}}}, -1},
        {"exactly 45 degrees counts", {1, 0}, {{{1, 1}}}, 0},
        {"the stick's length does not matter", {0.2f, 0}, {{{2, 0}}, {{1, 0.5f}}}, 1},
        {"0.05 away is never chosen", {1, 0}, {{{0.05f, 0}}}, -1},
        {"0.07 away can be", {1, 0}, {{{0.07f, 0}}, {{2, 0}}}, 0},
        {"a zero move chooses nothing", {0, 0}, {{{2, 0}}, {{1, 0.5f}}}, -1},
        {"an element that cannot be selected is passed over", {1, 0}, {{{1, 0.5f}, false}, {{2, 0}}}, 1},
        {"equal scores: the earlier element", {1, 0}, {{{1, 0.5f}}, {{1, -0.5f}}}, 0},
    };
    // Not const, because Choose collects non-const pointers to the row's points.
    for (Case& c : cases)
        EXPECT_EQ(Choose(c.move, c.points), c.chosen) << c.what;
}

TEST(GamepadSelectableFunction, OnAPhoneAndWithOneElementNothingIsChosen)
{
    std::vector<Point> points{{{2, 0}}, {{1, 0.5f}}};
    {
        // Lives only to the end of this block, so the checks after it run without the phone
        // switch.
        const testsupport::MobileSwitch phone(true);
        EXPECT_EQ(Choose({1, 0}, points), -1);
    }
    Point only{{0, 0}};
    std::vector<Point*> one{&only};
    Point* chosen = nullptr;
    // With one element the result is false and yet the pointer is set, so here the return value,
    // not the pointer, tells whether the selection moved.
    EXPECT_FALSE(GamepadSelectableFunction::ChangeSelected_DirectionBased({1, 0}, one, &only, chosen));
    EXPECT_EQ(chosen, &only) << "a single element stays where it is";
    // Two elements, one of them not selectable: nothing is found.
    Point a{{0, 0}}, b{{1, 0}, false};
    std::vector<Point*> two{&a, &b};
    // The pointer still holds the single element from the call above. That it is null afterwards
    // shows that the function clears it when two or more elements yield nothing.
    EXPECT_FALSE(GamepadSelectableFunction::ChangeSelected_DirectionBased({1, 0}, two, &a, chosen));
    EXPECT_EQ(chosen, nullptr);
}

TEST(GamepadSelectableFunction, TheListChoiceStepsBackForLeftAndUpAndForwardOtherwise)
{
    Point a{{0, 0}}, b{{0, -1}, false}, c{{0, -2}};
    std::vector<Point*> list{&a, &b, &c};
    Point* chosen = nullptr;
    // Unlike the direction choice this one goes by list order. From index 0 a move down passes
    // index 1 and takes index 2, and a move left from there passes index 1 again and returns to 0.
    EXPECT_TRUE(GamepadSelectableFunction::ChangeSelected_ListBased({0, -1}, list, &a, chosen));
    EXPECT_EQ(chosen, &c) << "down skips the element that cannot be selected";
    EXPECT_TRUE(GamepadSelectableFunction::ChangeSelected_ListBased({-1, 0}, list, &c, chosen));
    EXPECT_EQ(chosen, &a);
    // The list does not wrap: at the first element a step back fails, and the current element is
    // reported as chosen.
    EXPECT_FALSE(GamepadSelectableFunction::ChangeSelected_ListBased({0, 1}, list, &a, chosen));
    EXPECT_EQ(chosen, &a) << "nothing above the first";
}

} // namespace
} // namespace durnhold
