// Dropdowns and text fields by pad: the list opened by confirm, stepped by vertical moves and given back by
// cancel; a list opened by the pointer; a text field that holds its group while it is typed into; and an
// element that shows its highlight only in a pad mode.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/input/mode/InputModeUtil.h"
#include "engine/templates/ComponentMethods.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_Dropdown.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_InputField.h"
#include "tests/game/ui/GamepadFixture.h"

namespace durnhold::gamepadtest {
namespace {

class GamepadFieldsTest : public GamepadTest {
protected:
    // Element runs the setup callback before it adds the selectable, so the dropdown is already on
    // the object when the selectable arrives. The four options have the indices 0 to 3.
    GamepadSelectable_Dropdown& DropdownElement(GamepadSelectableGroup& g, engine::Vec2 at)
    {
        return Element<GamepadSelectable_Dropdown>(g, "Quality", at, [](engine::SceneObject& o) {
            o.AddComponent<engine::ui::Dropdown>().Options = {"Low", "Medium", "High", "Ultra"};
        });
    }
    // Finds the item by its name in the open list, so the list has to be expanded when this is
    // called. False means either that the toggle is off or that there is no such item.
    static bool On(engine::ui::Dropdown& d, int index)
    {
        engine::SceneObject* item = d.List()->FindChild("Viewport/Content/Item " + std::to_string(index));
        return item && item->GetComponent<engine::ui::Toggle>()->IsOn();
    }
};

TEST_F(GamepadFieldsTest, ConfirmOpensTheListVerticalMovesStepItAndCancelGivesTheOldValueBack)
{
    GamepadSelectableGroup& g = Group("G");
    auto& element = DropdownElement(g, {0, 0});
    Element(g, "Below", {0, -1});
    // Six frames are 0.12 s, past the 100 ms in which a group ignores confirm.
    Frames(6);
    engine::ui::Dropdown& d = *element.Dropdown();
    int changes = 0;
    // Added before the list opens, so the count would also show a change raised by the opening
    // itself or by the move up at the first option. Two steps from 0 to 2 must give exactly 2.
    d.OnValueChanged.Add([&](int) { ++changes; });
    navigation.confirm.Raise();
    ASSERT_TRUE(d.IsExpanded());
    EXPECT_EQ(element.CollectedToggles(), 4u);
    navigation.Stick({0, 1});
    EXPECT_EQ(d.Value(), 0) << "at the first option up does nothing";
    navigation.Stick({0, -1});
    navigation.Stick({0, -1});
    EXPECT_EQ(d.Value(), 2);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(On(d, 2));
    EXPECT_FALSE(On(d, 0));
    EXPECT_EQ(g.CurrentSelected(), &element) << "the moves stayed on the dropdown";
    navigation.cancel.Raise();
    EXPECT_EQ(d.Value(), 0) << "the value it had when it was opened";
    EXPECT_FALSE(d.IsExpanded());
    // The same move that stepped the value while the list was open now goes to the group, which
    // has Below one unit down.
    navigation.Stick({0, -1});
    EXPECT_NE(g.CurrentSelected(), &element) << "closed, a vertical move leaves it";
}

TEST_F(GamepadFieldsTest, AListOpenedByThePointerIsCollectedAtItsFirstVerticalMove)
{
    GamepadSelectableGroup& g = Group("G");
    auto& element = DropdownElement(g, {0, 0});
    Frame();
    engine::ui::Dropdown& d = *element.Dropdown();
    // Starting from 1 makes the result telling: a step down from the current value gives 2, a step
    // from the first option would give 1.
    d.SetValue(1);
    // The click goes straight to the dropdown and passes the element by, so the element has no
    // toggles yet. It has to notice the open list when the move comes.
    d.OnPointerClick({});
    ASSERT_TRUE(d.IsExpanded());
    EXPECT_EQ(element.CollectedToggles(), 0u);
    navigation.Stick({0, -1});
    EXPECT_EQ(d.Value(), 2);
    EXPECT_EQ(element.CollectedToggles(), 4u);
    EXPECT_TRUE(On(d, 2));
    EXPECT_FALSE(On(d, 1));
}

TEST_F(GamepadFieldsTest, OptionsAddedWhileTheListIsOpenAreSteppedToWithoutToggles)
{
    GamepadSelectableGroup& g = Group("G");
    auto& element = DropdownElement(g, {0, 0});
    Frames(6);
    engine::ui::Dropdown& d = *element.Dropdown();
    navigation.confirm.Raise();
    ASSERT_EQ(element.CollectedToggles(), 4u);
    // The element collected four toggles at confirm. The options now run from 0 to 5, so the
    // indices 4 and 5 have no toggle among those collected.
    d.Options.push_back("Extreme");
    d.Options.push_back("Cinematic");
    // Five moves go from 0 to 5; the sixth finds the last option and leaves the value there.
    for (int i = 0; i < 6; ++i)
        navigation.Stick({0, -1});
    EXPECT_EQ(d.Value(), 5) << "the toggles are read by checked index; the value still moves";
    // Item 3 was the last one with a toggle. It must go off when the value moves on to 4, although
    // there is no toggle to switch on in its place.
    EXPECT_FALSE(On(d, 3));
}

TEST_F(GamepadFieldsTest, ATextFieldHoldsItsGroupWhileItIsTypedInto)
{
    GamepadSelectableGroup& g = Group("G");
    auto& element = Element<GamepadSelectable_InputField>(g, "Name", {0, 0}, [](engine::SceneObject& o) {
        o.AddComponent<engine::ui::InputField>();
    });
    auto& below = Element(g, "Below", {0, -1});
    Frames(6);
    engine::ui::InputField& field = *element.InputField();
    ASSERT_EQ(g.CurrentSelected(), &element);
    // No confirm was raised: being selected by the group is enough to focus the field, and the
    // group is held from then on.
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(g.IgnoreSelectionEnter());
    // Typed text comes through the shared input system and not through the navigation events. The
    // backspace turns "Anna" into "Ann", and the last raise makes it "Anné".
    auto& system = engine::input::InputSystem::Main();
    system.OnTextInput.Raise("Anna");
    system.OnTextInput.Raise("\b");
    system.OnTextInput.Raise("é");
    EXPECT_EQ(field.Text(), "Anné");
    navigation.Stick({0, -1});
    EXPECT_EQ(g.CurrentSelected(), &element) << "no moves while typing";
    // The frames above already ran past the confirm delay, so it is the typing that holds this
    // confirm back.
    g.ConfirmSelected(true);
    EXPECT_TRUE(field.IsFocused()) << "nor confirms";
    element.Confirm(); // the field's own confirm ends the typing
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(g.IgnoreSelectionEnter());
    // Text raised after the typing has ended must leave the field as it was.
    system.OnTextInput.Raise("x");
    EXPECT_EQ(field.Text(), "Anné");
    navigation.Stick({0, -1});
    EXPECT_EQ(g.CurrentSelected(), &below);
}

TEST_F(GamepadFieldsTest, AnElementShowingItsHighlightOnlyForPadsShowsItWhenAPadModeComes)
{
    // The highlight flips a lamp, so each raise of OnSelect or OnDeselect is seen.
    engine::templates::ComponentMethods::Main().Register<engine::ui::Toggle>("Toggle", "Flip", &engine::ui::Toggle::Flip);
    // The element names its calls by strings, object, component and method, so the method is
    // registered under those names before a highlight can raise them.
    GamepadSelectableGroup& g = Group("G");
    engine::ui::Toggle* lamp = nullptr;
    auto& element = Element(g, "Lit", {0, 0}, [&](engine::SceneObject& o) { lamp = &scene->CreateObject("Lamp", &o).AddComponent<engine::ui::Toggle>(); });
    element.OnSelect = {{"Lamp", "Toggle", "Flip"}};
    element.OnDeselect = {{"Lamp", "Toggle", "Flip"}};
    // No frame has run yet, so nothing is highlighted. Switching the object off and on enables the
    // element again with the flag and both calls in place.
    element.Owner().SetActive(false);
    element.deselectIfNotGamepad = true;
    element.Owner().SetActive(true);
    Frame();
    EXPECT_TRUE(element.IsSelected()) << "recorded";
    EXPECT_FALSE(lamp->IsOn()) << "keyboard and mouse: no highlight shown";
    // The selection itself does not change here. The mode switch alone has to raise OnSelect,
    // which flips the lamp once, from off to on.
    PadMode();
    EXPECT_TRUE(lamp->IsOn()) << "the pad mode shows the recorded highlight";
}

} // namespace
} // namespace durnhold::gamepadtest
