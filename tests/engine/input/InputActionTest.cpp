/*
 * Drives input actions end to end: a test queues a value on a device control, runs
 * InputSystem::Update, and checks which of Started, Performed and Canceled fired on the actions
 * bound to that control. The fixture keeps one asset parsed from the JSON above its tests, and a
 * recorder turns each callback into a line of text, so both the order and the values are compared.
 * Queued values reach the actions through Update, so the usual order is queue, update, take. The
 * last two tests do without the fixture: they load faulty text and read the log for what was
 * reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

using namespace engine;
using namespace engine::input;

namespace {

// Two maps; "Drop" in both, the keyboard binding of each action first.
const char* TestAsset = R"({
  "name": "Test",
  "maps": [
    { "name": "Play", "id": "m1",
      "actions": [
        { "name": "Jump", "type": "Button", "id": "a1", "expectedControlType": "Button" },
        { "name": "Up", "type": "Button", "id": "a2", "expectedControlType": "Button" },
        { "name": "Aim", "type": "Value", "id": "a3", "expectedControlType": "Vector2", "initialStateCheck": true },
        { "name": "Drop", "type": "Button", "id": "a4", "expectedControlType": "Button" }
      ],
      "bindings": [
        { "path": "<Keyboard>/space", "action": "Jump" },
        { "path": "<Gamepad>/buttonSouth", "action": "Jump" },
        { "path": "<Keyboard>/w", "action": "Up" },
        { "path": "<Gamepad>/leftStick/up", "action": "Up" },
        { "path": "<Gamepad>/rightStick", "action": "Aim" },
        { "path": "<Keyboard>/q", "action": "Drop" }
      ] },
    { "name": "Menu", "id": "m2",
      "actions": [
        { "name": "Drop", "type": "Button", "id": "b1" },
        { "name": "Any", "type": "Button", "id": "b2" }
      ],
      "bindings": [
        { "path": "<Keyboard>/e", "action": "Drop" },
        { "path": "<Keyboard>/anyKey", "action": "Any" },
        { "path": "<Mouse>/press", "action": "Any" }
      ] }
  ]
})";

// The callbacks added by Watch capture this, so a Recorder has to stay at its address for as long
// as a watched action can still fire. One recorder may watch several actions; the shared list then
// shows their relative order.
struct Recorder {
    std::vector<std::string> lines;
    void Watch(InputAction& action, const std::string& label)
    {
        action.Started.Add([this, label](const InputCallbackContext& c) { lines.push_back(label + " started " + Value(c)); });
        action.Performed.Add([this, label](const InputCallbackContext& c) { lines.push_back(label + " performed " + Value(c)); });
        action.Canceled.Add([this, label](const InputCallbackContext& c) { lines.push_back(label + " canceled " + Value(c)); });
    }
    // Reads each action as a two-axis value so that buttons and sticks share one format. A
    // button's value lands in x and y stays 0, so a stick direction at 0.3 reads "0.30,0.00".
    // Rounding to two decimals keeps float noise out of the string comparisons.
    static std::string Value(const InputCallbackContext& c)
    {
        const Vec2 v = c.ReadValueVec2();
        char text[48];
        std::snprintf(text, sizeof text, "%.2f,%.2f", static_cast<double>(v.x), static_cast<double>(v.y));
        return text;
    }
    // Hands out the recorded lines and leaves the list empty, so the next comparison sees only
    // what fired after this call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class InputActionTest : public ::testing::Test {
protected:
    // The devices are added before the asset is enabled. The closing Update runs before a test has
    // watched anything, so whatever enabling sets off is not among the recorded lines.
    void SetUp() override
    {
        keyboard = &system.AddDevice(DeviceLayout::Keyboard, "Keyboard");
        pad = &system.AddDevice(DeviceLayout::Gamepad, "Pad");
        asset = InputActionAsset::FromJson(TestAsset, "Test.inputactions", system);
        asset->Enable();
        system.Update();
    }
    // Only queues; the caller runs Update. The path must name a control, because the parse result
    // is dereferenced at once. One value is enough here, so y is fixed at 0.
    void Key(const char* path, float v) { system.QueueValue(*InputControlPath::Parse(path), {v, 0.0f}); }
    // Addresses the fixture's own pad by id, so a second gamepad added by a test does not receive
    // the value.
    void Pad(const char* control, Vec2 v) { system.QueueValue(pad->Id(), *FindControl(DeviceLayout::Gamepad, control), v); }
    // The true makes an unknown name throw InputActionNotFound instead of returning null, so the
    // dereference is reached only with a real action.
    InputAction& Action(const char* name) { return *asset->FindAction(name, true); }

    InputSystem system;
    InputDevice* keyboard = nullptr;
    InputDevice* pad = nullptr;
    std::unique_ptr<InputActionAsset> asset;
    Recorder rec;
};

} // namespace

TEST_F(InputActionTest, ButtonStartsAndPerformsOnAKeyAndCancelsOnRelease)
{
    rec.Watch(Action("Jump"), "jump");
    Key("<Keyboard>/space", 1);
    system.Update();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"jump started 1.00,0.00", "jump performed 1.00,0.00"}));
    EXPECT_TRUE(Action("Jump").IsPressed());
    // Nothing is queued for this Update: the key is still down from before, and holding it must
    // not produce further callbacks.
    system.Update();
    EXPECT_TRUE(rec.Take().empty()) << "a held key is not pressed again";
    Key("<Keyboard>/space", 0);
    system.Update();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"jump canceled 0.00,0.00"}));
}

TEST_F(InputActionTest, ButtonOnAStickStartsOnAnyDeflectionAndPerformsAtThePressPoint)
{
    rec.Watch(Action("Up"), "up");
    // The binding is leftStick/up, which turns the stick's y into a single value: (0, 0.3) is read
    // as 0.30 in x. That is enough to start the action but lies below the press point, so
    // Performed waits for the 0.7 that follows.
    Pad("leftStick", {0.0f, 0.3f});
    system.Update();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"up started 0.30,0.00"}));
    EXPECT_FLOAT_EQ(Action("Up").ReadValueFloat(), 0.3f);
    Pad("leftStick", {0.0f, 0.7f});
    system.Update();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"up performed 0.70,0.00"}));
    Pad("leftStick", {0.0f, -0.5f}); // pushed the other way: "up" is at rest
    system.Update();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"up canceled 0.00,0.00"}));
}

TEST_F(InputActionTest, ValueStartsAndPerformsOnLeavingRestPerformsOnChangesAndCancelsAtRest)
{
    rec.Watch(Action("Aim"), "aim");
    Pad("rightStick", {0.5f, 0.0f});
    system.Update();
    Pad("rightStick", {0.5f, 0.0f}); // the same value again
    // This follows the repeated (0.5, 0) within the same Update. The repeat changes nothing and
    // adds no line, so the two queued values give just one more Performed, the one for (0, 1).
    Pad("rightStick", {0.0f, 1.0f});
    system.Update();
    Pad("rightStick", {0.0f, 0.0f});
    system.Update();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"aim started 0.50,0.00", "aim performed 0.50,0.00", "aim performed 0.00,1.00",
                                                    "aim canceled 0.00,0.00"}));
}

TEST_F(InputActionTest, InitialStateCheckTakesAControlAlreadyHeldButAButtonWaitsForAFreshPress)
{
    // The map has to be off while the stick and the key are moved, so that both controls are
    // already held when the actions start to listen.
    asset->Disable();
    Pad("rightStick", {0.0f, 0.8f});
    Key("<Keyboard>/space", 1);
    system.Update();
    rec.Watch(Action("Aim"), "aim");
    rec.Watch(Action("Jump"), "jump");
    // Aim has initialStateCheck set in the asset and takes the held (0, 0.8) on the next Update.
    // Jump has no such flag, so the space key held since before does not count as a press.
    asset->Enable();
    system.Update();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"aim started 0.00,0.80", "aim performed 0.00,0.80"}));
    // The release adds no Canceled line because Jump never started. It is still needed: only after
    // it does the following 1 count as a fresh press.
    Key("<Keyboard>/space", 0);
    Key("<Keyboard>/space", 1);
    system.Update();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"jump started 1.00,0.00", "jump performed 1.00,0.00"}));
}

TEST_F(InputActionTest, PressAndReleaseWithinOneUpdateAreBothDelivered)
{
    rec.Watch(Action("Jump"), "jump");
    Key("<Keyboard>/space", 1);
    // Both values wait in the queue for one Update. Looking only at the final state, 0, would
    // yield no callbacks at all, so the three expected lines show that queued values are handled
    // one after another.
    Key("<Keyboard>/space", 0);
    system.Update();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"jump started 1.00,0.00", "jump performed 1.00,0.00", "jump canceled 0.00,0.00"}));
}

TEST_F(InputActionTest, CallbacksComeInAssetOrderAndCopiesInTheOrderTheyWereMade)
{
    // A second copy of the same text on the same input system: both copies listen to the same
    // keyboard, and this one was made later.
    auto second = InputActionAsset::FromJson(TestAsset, "Test.inputactions", system);
    second->Enable();
    system.Update();
    // Menu/Drop (map 2) and anyKey are bound to the same press as nothing in map 1: e.
    rec.Watch(*second->FindAction("Menu/Any"), "copy2 any");
    // The four actions are watched in exactly the reverse of the expected order, so the order of
    // registration cannot be what makes the checks below pass.
    rec.Watch(*second->FindAction("Menu/Drop"), "copy2 drop");
    rec.Watch(*asset->FindAction("Menu/Any"), "copy1 any");
    rec.Watch(*asset->FindAction("Menu/Drop"), "copy1 drop");
    Key("<Keyboard>/e", 1);
    system.Update();
    const auto lines = rec.Take();
    // The e key drives Drop directly and Any through anyKey, in both copies. Four actions with a
    // started and a performed line each give eight lines, so the even indices checked below are
    // the starts.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "copy1 drop started 1.00,0.00");
    EXPECT_EQ(lines[2], "copy1 any started 1.00,0.00");
    EXPECT_EQ(lines[4], "copy2 drop started 1.00,0.00");
    EXPECT_EQ(lines[6], "copy2 any started 1.00,0.00");
}

TEST_F(InputActionTest, EqualNamesInTwoMapsStayDistinct)
{
    InputAction* play = asset->FindAction("Play/Drop");
    InputAction* menu = asset->FindAction("Menu/Drop");
    ASSERT_TRUE(play && menu);
    EXPECT_NE(play, menu);
    EXPECT_EQ(asset->FindAction("Drop"), play) << "a bare name finds the first map's";
    EXPECT_EQ(menu->Bindings().at(0).path, "<Keyboard>/e");
    EXPECT_EQ(asset->FindAction("b1"), menu) << "ids find actions too";
    // Names are matched as written, without trimming the trailing space. Without the second
    // argument a miss is a null result; with it, as in the next check, a miss throws.
    EXPECT_EQ(asset->FindAction("Jump "), nullptr);
    EXPECT_THROW(asset->FindAction("Missing", true), InputActionNotFound);
}

TEST_F(InputActionTest, TheMostActuatedControlDrivesTheAction)
{
    InputDevice& pad2 = system.AddDevice(DeviceLayout::Gamepad, "Pad 2");
    rec.Watch(Action("Up"), "up");
    Pad("leftStick", {0.0f, 0.2f});
    // Both stick values are handled in the same Update: 0.2 from the first pad starts the action,
    // then 0.9 from the second takes over and passes the press point.
    system.QueueValue(pad2.Id(), GamepadControl::LeftStick, {0.0f, 0.9f});
    system.Update();
    EXPECT_FLOAT_EQ(Action("Up").ReadValueFloat(), 0.9f);
    Key("<Keyboard>/w", 1);
    system.Update();
    EXPECT_FLOAT_EQ(Action("Up").ReadValueFloat(), 1.0f);
    EXPECT_EQ(Action("Up").ActiveControlDisplayName(), "W");
    // With the key at 0 the second pad's 0.9 is the largest value again. It is above the press
    // point, so the action stays pressed and nothing is canceled.
    Key("<Keyboard>/w", 0);
    system.Update();
    EXPECT_FLOAT_EQ(Action("Up").ReadValueFloat(), 0.9f) << "the pad still holds it";
    // A change of the driving control is no new press: the value went 0.2, 0.9, 1.0 and back to
    // 0.9, yet only the first two steps fired callbacks.
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"up started 0.20,0.00", "up performed 0.90,0.00"}));
}

TEST_F(InputActionTest, DisablingAMapCancelsWhatIsHeldAndSilencesItWhileTheOtherCopyStaysLive)
{
    auto other = InputActionAsset::FromJson(TestAsset, "Test.inputactions", system);
    other->Enable();
    system.Update();
    rec.Watch(Action("Jump"), "jump");
    rec.Watch(*other->FindAction("Jump"), "other");
    Key("<Keyboard>/space", 1);
    system.Update();
    // Drops the lines of the initial press in both copies, so that the next comparison holds only
    // what disabling causes.
    rec.Take();
    // The cancel arrives within this call: the lines are compared below without an Update in
    // between.
    asset->FindActionMap("Play")->Disable();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"jump canceled 0.00,0.00"}));
    EXPECT_FLOAT_EQ(Action("Jump").ReadValueFloat(), 0.0f);
    // Released and pressed again in one Update. The live copy reports the cancel and the new
    // press, while the disabled one adds no line although its key moves just the same.
    Key("<Keyboard>/space", 0);
    Key("<Keyboard>/space", 1);
    system.Update();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"other canceled 0.00,0.00", "other started 1.00,0.00", "other performed 1.00,0.00"}));
}

TEST_F(InputActionTest, AnOverrideRebindsOneCopyAndAMalformedOneIsRejectedNamingActionAndBinding)
{
    // Made from the same text to show that an override belongs to one copy: this one keeps
    // answering to space.
    auto other = InputActionAsset::FromJson(TestAsset, "Test.inputactions", system);
    other->Enable();
    system.Update();
    InputAction& jump = Action("Jump");
    // The index counts within the action's own bindings, so 0 is the space key. The override is
    // kept beside the authored path: path stays as loaded and EffectivePath gives the one in use.
    ASSERT_TRUE(jump.ApplyBindingOverride(0, "<Keyboard>/j"));
    EXPECT_EQ(jump.Bindings()[0].path, "<Keyboard>/space");
    EXPECT_EQ(jump.Bindings()[0].EffectivePath(), "<Keyboard>/j");
    EXPECT_EQ(other->FindAction("Jump")->Bindings()[0].EffectivePath(), "<Keyboard>/space");

    // The asset is not enabled again after the override; the next Update already follows the new
    // path and ignores space for this copy.
    Key("<Keyboard>/space", 1);
    system.Update();
    EXPECT_FALSE(jump.IsPressed());
    EXPECT_TRUE(other->FindAction("Jump")->IsPressed());
    Key("<Keyboard>/space", 0);
    Key("<Keyboard>/j", 1);
    system.Update();
    EXPECT_TRUE(jump.IsPressed());

    ScopedCapture log;
    // A refused override returns false, logs once and leaves the earlier one in place. Here jj
    // names no key, and 7 is out of range because Jump has only bindings 0 and 1.
    EXPECT_FALSE(jump.ApplyBindingOverride(0, "<Keyboard>/jj"));
    EXPECT_FALSE(jump.ApplyBindingOverride(7, "<Keyboard>/k"));
    EXPECT_EQ(log->Count("Input actions 'Test', action 'Play/Jump', binding 0: override '<Keyboard>/jj' names no control; "
                         "the binding keeps '<Keyboard>/j'"),
              1u);
    EXPECT_EQ(log->Count("Input actions 'Test', action 'Play/Jump': no binding 7 to override"), 1u);
    EXPECT_EQ(jump.Bindings()[0].EffectivePath(), "<Keyboard>/j");

    // The j key is still held at this point, so the action has to let go of it merely because the
    // binding changed back.
    jump.RemoveBindingOverride(0);
    EXPECT_EQ(jump.Bindings()[0].EffectivePath(), "<Keyboard>/space");
    system.Update();
    EXPECT_FALSE(jump.IsPressed()) << "j no longer drives it";
}

TEST_F(InputActionTest, RemovingADeviceCancelsWhatItHeldAndBothChangesAreAnnounced)
{
    std::vector<std::string> notices;
    // Added after SetUp, so the fixture's own two devices leave no notice and the list holds only
    // the extra pad.
    system.OnDeviceChange.Add([&](InputDevice& d, InputDeviceChange change) {
        notices.push_back(d.DisplayName() + (change == InputDeviceChange::Added ? " added" : " removed"));
    });
    InputDevice& extra = system.AddDevice(DeviceLayout::Gamepad, "Extra", "Maker");
    rec.Watch(Action("Jump"), "jump");
    system.QueueValue(extra.Id(), GamepadControl::ButtonSouth, {1.0f, 0.0f});
    system.Update();
    rec.Take();
    // The id is copied first, so that nothing reads the device through its reference once it has
    // been removed.
    const int id = extra.Id();
    // No release is queued for the button. Losing the device counts as one, and the cancel line is
    // there after the next Update.
    system.RemoveDevice(id);
    system.Update();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"jump canceled 0.00,0.00"}));
    EXPECT_EQ(notices, (std::vector<std::string>{"Extra added", "Extra removed"}));
    EXPECT_EQ(system.FindDevice(id), nullptr);
}

// A fault costs only the part that has it. Fly is dropped for its type, so its binding finds no
// action; the second Jump is dropped as a repeat; the composite is refused. One action with two
// bindings remains. The messages count in two ways: a binding with a known action is numbered
// within that action, so the composite, fourth in the map, is "binding 2" of Jump, while one
// without an action is given by its place in the map, "bindings[2]".
TEST(InputActionAsset, BadPartsAreReportedNamingSourceActionAndBindingAndTheRestLoads)
{
    InputSystem system;
    ScopedCapture log;
    const char* text = R"({ "name": "Broken", "maps": [ { "name": "Play",
        "actions": [
          { "name": "Jump", "type": "Button" },
          { "name": "Fly", "type": "PassThrough" },
          { "name": "Jump", "type": "Value" } ],
        "bindings": [
          { "path": "<Keyboard>/spaec", "action": "Jump" },
          { "path": "<Keyboard>/j", "action": "Jump" },
          { "path": "<Keyboard>/f", "action": "Fly" },
          { "path": "<Keyboard>/c", "action": "Jump", "isComposite": true } ] } ] })";
    auto asset = InputActionAsset::FromJson(text, "Broken.inputactions", system);
    EXPECT_TRUE(log->Contains("Broken.inputactions: map 'Play', action 'Fly': field 'type' is 'PassThrough', expected Button or Value"));
    EXPECT_TRUE(log->Contains("Broken.inputactions: map 'Play', action 'Jump': appears twice in the map"));
    EXPECT_TRUE(log->Contains("Broken.inputactions: map 'Play', action 'Jump', binding 0 ('<Keyboard>/spaec'): the path names no control"));
    EXPECT_TRUE(log->Contains("Broken.inputactions: map 'Play', bindings[2] ('<Keyboard>/f'): names no action 'Fly'"));
    EXPECT_TRUE(log->Contains("Broken.inputactions: map 'Play', action 'Jump', binding 2 ('<Keyboard>/c'): composite bindings are not supported"));
    ASSERT_EQ(asset->Actions().size(), 1u);
    const InputAction& jump = *asset->FindAction("Jump");
    ASSERT_EQ(jump.Bindings().size(), 2u) << "the inert binding keeps its index";
    // The misspelled binding stays in the list, unresolved, so that the binding after it keeps
    // index 1, the number an override would use.
    EXPECT_FALSE(jump.Bindings()[0].resolved);
    EXPECT_EQ(jump.Bindings()[1].path, "<Keyboard>/j");
}

TEST(InputActionAsset, TextThatIsNoAssetGivesAnEmptyOneAndOneError)
{
    // Covers no text, text that is not JSON, JSON whose root is no object, and an object whose
    // maps field has the wrong type. The system and the log capture are new for each text, so the
    // count of one error applies to that text alone.
    for (const char* text : {"", "not json", "[1, 2]", R"({"name": "X", "maps": 3})"}) {
        SCOPED_TRACE(text);
        InputSystem system;
        ScopedCapture log;
        auto asset = InputActionAsset::FromJson(text, "Bad.inputactions", system);
        EXPECT_TRUE(asset->Maps().empty());
        EXPECT_EQ(log->CountSeverity(Severity::Error), 1u);
        EXPECT_TRUE(log->Contains("Bad.inputactions"));
    }
}
