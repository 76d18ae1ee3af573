// Key and button prompts: which binding an icon shows in each mode, rebinding, the parent-path fallback, and
// what the two icon families do under Touch.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/InputAction.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/templates/ComponentMethods.h"
#include "engine/ui/Label.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/prompts/InputExtensions.h"
#include "game/input/prompts/InputIconSpriteData.h"
#include "game/input/prompts/InputKeys.h"
#include "game/ui/prompts/InputIconImage.h"
#include "game/ui/prompts/InputImage.h"
#include "game/ui/prompts/InputText.h"
#include "tests/game/input/InputTestSupport.h"

using namespace durnhold;

namespace {

// Counts the designers' calls a prompt makes at its look-ups.
class PromptProbe final : public engine::Component {
public:
    // Reached by its registered name through ComponentMethods, not called directly by a test.
    void Note() { ++calls; }
    int calls = 0;
};

// Holds the injected dispatcher, one icon set for each kind of device and a scene for the prompts.
// The sprites belong to the map, and the sets keep plain pointers to them, so a test can tell an
// icon by comparing addresses.
class PromptsTest : public durnhold::testing::InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        dispatcher = std::make_unique<PlayerInputSystemHandler>();
        // The sprites have to exist before the sets are filled: Fill looks them up with at(),
        // which throws for a path not listed here.
        for (const char* path : {"<Keyboard>/1", "<Keyboard>/space", "<Keyboard>/t", "<Mouse>/press", "<Gamepad>/leftTrigger",
                                 "<Gamepad>/buttonSouth", "<Gamepad>/leftStick"})
            sprites[path] = std::make_unique<engine::Sprite>();
        Fill(keyboard, {"<Keyboard>/1", "<Keyboard>/space", "<Keyboard>/t", "<Mouse>/press"});
        // The stick is listed but its "up" direction is not; the test of the parent fallback
        // relies on that gap.
        Fill(xbox, {"<Gamepad>/leftTrigger", "<Gamepad>/buttonSouth", "<Gamepad>/leftStick"});
        Fill(playstation, {"<Gamepad>/leftTrigger"});
    }
    void TearDown() override
    {
        // The prompts in the scene were given the dispatcher as a plain pointer, so they go first.
        scene.reset();
        dispatcher.reset();
        InputTest::TearDown();
    }
    void Fill(InputIconSpriteData& set, std::initializer_list<const char*> paths)
    {
        for (const char* path : paths)
            set.icons.push_back({path, sprites.at(path).get()});
    }
    // Looks up a sprite by its path. The overload below shares the name but builds a prompt; the
    // arguments tell them apart.
    const engine::Sprite* Sprite(const char* path) { return sprites.at(path).get(); }

    // An icon prompt, injected and enabled, then given its action.
    InputIconImage& Icon(const std::string& action)
    {
        engine::SceneObject& object = scene->CreateObject("Prompt");
        // The object stays off until the sets and the dispatcher are in place, so that the prompt
        // has them when it is enabled.
        object.SetActive(false);
        object.AddComponent<engine::ui::Image>();
        auto& icon = object.AddComponent<InputIconImage>();
        icon.KeyboardData = &keyboard;
        icon.XBoxData = &xbox;
        icon.PlaystationData = &playstation;
        icon.Inject(dispatcher.get());
        object.SetActive(true);
        icon.SetActionName(action); // as the ability bar names its prompt's action
        return icon;
    }
    // Unlike Icon, this sets action and binding before the object is switched on, so the first
    // look-up comes with enabling. The image is handed back through the reference because the
    // tests check what it shows.
    InputImage& Sprite(const std::string& action, const std::string& binding, engine::ui::Image*& image)
    {
        engine::SceneObject& object = scene->CreateObject("Sprite");
        object.SetActive(false);
        image = &object.AddComponent<engine::ui::Image>();
        auto& sprite = object.AddComponent<InputImage>();
        sprite.InputIconKeyboardAndMouse = &keyboard;
        sprite.InputIconXbox = &xbox;
        sprite.action = action;
        sprite.binding = binding;
        sprite.Inject(dispatcher.get());
        object.SetActive(true);
        return sprite;
    }

    std::unique_ptr<PlayerInputSystemHandler> dispatcher;
    std::map<std::string, std::unique_ptr<engine::Sprite>> sprites;
    InputIconSpriteData keyboard, xbox, playstation;
    // Declared last and therefore destroyed first, ahead of the sets and sprites its prompts point
    // to.
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Prompts", 3);
};

} // namespace

TEST_F(PromptsTest, AnIconShowsTheBindingOfTheModesDeviceFromTheModesSet)
{
    // The rows cover each pad mode, an action without a pad binding, an action whose first binding
    // has no icon, an unknown action and no mode at all. The path decides both whether the image
    // is shown and which sprite it must hold.
    struct Case {
        InputMode mode;
        const char* action;
        const char* path; // null: no icon, the image hidden
    } cases[] = {
        {InputMode::KeyboardAndMouse, "Rocket Ability", "<Keyboard>/1"},
        {InputMode::XBoxController, "Rocket Ability", "<Gamepad>/leftTrigger"},
        {InputMode::Gamepad, "Rocket Ability", "<Gamepad>/leftTrigger"},
        {InputMode::PSController, "Rocket Ability", "<Gamepad>/leftTrigger"},
        {InputMode::XBoxController, "Dash Up", nullptr},                // no pad binding at all
        {InputMode::KeyboardAndMouse, "KeyboardAndMousAnyKey", nullptr}, // the first binding decides: no any-key icon
        {InputMode::KeyboardAndMouse, "No Such Action", nullptr},
        {InputMode::NONE, "Rocket Ability", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " in mode " + std::to_string(static_cast<int>(c.mode)));
        InputModeUtil::SwitchTo(c.mode);
        // The capture starts after the mode switch, so that what the icons of earlier rows do on
        // the switch is not counted against this one.
        engine::ScopedCapture log;
        InputIconImage& icon = Icon(c.action);
        EXPECT_EQ(icon.Image()->Enabled(), c.path != nullptr);
        if (c.path) {
            // PSController has its own set, the keyboard mode has another, and both XBoxController
            // and Gamepad share the Xbox set.
            const InputIconSpriteData& set = c.mode == InputMode::PSController ? playstation : (c.mode == InputMode::KeyboardAndMouse ? keyboard : xbox);
            EXPECT_EQ(icon.Image()->GetSprite(), set.Sprites().at(c.path));
        }
        // Holds for the rows without an icon too: a missing binding or an unknown action hides the
        // image without a warning.
        EXPECT_EQ(log->CountSeverity(engine::Severity::Warning), 0u);
    }
}

TEST_F(PromptsTest, ARebindingShowsTheNewKeyInBothFamiliesWhileGetKeysReportsTheDefault)
{
    engine::ui::Image* image = nullptr;
    InputIconImage& icon = Icon("Take");
    Sprite("Take", "<Keyboard>", image);
    // The starting point is asserted first; otherwise the check after the rebinding could pass
    // without any change.
    ASSERT_EQ(icon.Image()->GetSprite(), Sprite("<Keyboard>/space"));
    ASSERT_EQ(image->GetSprite(), Sprite("<Keyboard>/space"));

    ASSERT_TRUE(dispatcher->InternalInput().FindAction("Take")->ApplyBindingOverride(0, "<Keyboard>/t"));
    // The prompts are expected to show the new key once this notice has gone out, so it comes
    // between the override and the checks.
    InputModeUtil::NotifyInput();
    EXPECT_EQ(icon.Image()->GetSprite(), Sprite("<Keyboard>/t"));
    EXPECT_EQ(image->GetSprite(), Sprite("<Keyboard>/t"));
    // The two look-ups answer differently for the same action: GetKeys still gives Space, while
    // GetStringKeys gives the overridden path. Code that needs the key now in force cannot take it
    // from GetKeys.
    EXPECT_EQ(InputExtensions::GetKeys<Key>(dispatcher->InternalInput(), "<Keyboard>", {"Take"}), std::vector<Key>{Key::Space});
    EXPECT_EQ(InputExtensions::GetStringKeys(dispatcher->InternalInput(), "<Keyboard>", {"Take"}), std::vector<std::string>{"<Keyboard>/t"});
}

TEST_F(PromptsTest, APathWithoutAnIconFallsBackToItsParentAfterOneWarning)
{
    InputModeUtil::SwitchTo(InputMode::XBoxController);
    engine::ScopedCapture log;
    // The path has three parts. Without an icon for it the last part is dropped, and
    // "<Gamepad>/leftStick" is found in the Xbox set.
    InputIconImage& icon = Icon("Up"); // "<Gamepad>/leftStick/up"
    EXPECT_EQ(icon.Image()->GetSprite(), Sprite("<Gamepad>/leftStick"));
    EXPECT_TRUE(icon.Image()->Enabled());
    EXPECT_EQ(log->CountSeverity(engine::Severity::Warning), 1u);
    // Compares the whole text, tabs and line break included, so a change to the message's wording
    // has to be made here as well.
    EXPECT_EQ(log->Count("InputIconSpriteData\tNo icon for '<Gamepad>/leftStick/up' found!\n\t\t"), 1u);

    const engine::Sprite* found = nullptr;
    // This failed pad look-up logs the second warning. The keyboard one after it logs none, so the
    // total stays at 2.
    EXPECT_FALSE(xbox.TryGetIcon("<Gamepad>/rightStick", found)) << "two parts: no parent to try";
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(keyboard.TryGetIcon("<Keyboard>/m", found));
    EXPECT_EQ(log->CountSeverity(engine::Severity::Warning), 2u) << "keyboard paths are not warned about";
}

TEST_F(PromptsTest, UnderTouchTheIconFamilyHidesAndTheSpriteFamilyKeepsItsKeyboardSprite)
{
    engine::ui::Image* before = nullptr;
    InputIconImage& icon = Icon("Take");
    Sprite("Take", "<Keyboard>", before);
    // Both prompts are already enabled and react to the same switch: the icon hides its image,
    // while the other one leaves its sprite as it was.
    InputModeUtil::SwitchTo(InputMode::Touch);
    EXPECT_FALSE(icon.Image()->Enabled());
    EXPECT_EQ(before->GetSprite(), Sprite("<Keyboard>/space")) << "the set chosen before Touch stays";

    engine::ui::Image* after = nullptr;
    // The same prompt made after the switch has no earlier sprite to keep, so what it shows under
    // Touch depends on when it was enabled.
    Sprite("Take", "<Keyboard>", after);
    EXPECT_EQ(after->GetSprite(), nullptr) << "enabled first under Touch: no set was ever chosen";
}

TEST_F(PromptsTest, TheDesignersCallsRunAtEveryLookUpOfTheirDeviceEvenWhenTheIconIsSwitchedOff)
{
    // The entries given to the prompts below name the component and the method as text, so this
    // registration has to come before the first look-up that uses them.
    engine::templates::ComponentMethods::Main().Register<PromptProbe>("PromptProbe", "Note", &PromptProbe::Note);
    // The second row is the telling one: with showKeyboardIcon off the image is hidden, yet the
    // keyboard call still runs once. The third shows that the flag does not touch pad icons, and
    // under Touch neither list runs.
    struct Case {
        InputMode mode;
        bool showKeyboard;
        int keyboardCalls, gamepadCalls;
        bool shown;
    } cases[] = {
        {InputMode::KeyboardAndMouse, true, 1, 0, true},
        {InputMode::KeyboardAndMouse, false, 1, 0, false},
        {InputMode::XBoxController, false, 0, 1, true},
        {InputMode::Touch, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        InputModeUtil::SwitchTo(c.mode);
        // The probes and call lists are attached only after the prompt is built, so look-ups made
        // while it was being enabled are not counted.
        InputIconImage& icon = Icon("");
        auto& keyboardProbe = icon.Owner().AddComponent<PromptProbe>();
        icon.showKeyboardIcon = c.showKeyboard;
        icon.OnKeyboard = {{"", "PromptProbe", "Note"}};
        engine::SceneObject& padTarget = scene->CreateObject("Pad", &icon.Owner());
        auto& gamepadProbe = padTarget.AddComponent<PromptProbe>();
        // The first field is the path to the target object, here the child made above, so calls
        // can reach objects other than the prompt's own.
        icon.OnGamepad = {{"Pad", "PromptProbe", "Note"}};
        // Naming the action causes the one look-up whose calls are counted below.
        icon.SetActionName("Rocket Ability");
        EXPECT_EQ(keyboardProbe.calls, c.keyboardCalls);
        EXPECT_EQ(gamepadProbe.calls, c.gamepadCalls);
        EXPECT_EQ(icon.Image()->Enabled(), c.shown);
    }
}

TEST_F(PromptsTest, TextPromptsShowTheKeyboardTextOnlyInTheKeyboardAndMouseMode)
{
    engine::SceneObject& object = scene->CreateObject("Text");
    auto& label = object.AddComponent<engine::ui::Label>();
    auto& text = object.AddComponent<InputText>();
    // The pad text comes first and the keyboard text second.
    text.SetText("Press A", "Press Space");
    EXPECT_EQ(label.Text(), "Press Space");
    // SetText is not called again, so the label has to follow the mode switch by itself. The pad
    // text also serves Touch and NONE, not just the pad modes.
    for (InputMode mode : {InputMode::Gamepad, InputMode::Touch, InputMode::NONE}) {
        InputModeUtil::SwitchTo(mode);
        EXPECT_EQ(label.Text(), "Press A");
    }
}

TEST(InputExtensions, KeyNamesFromDefaultPaths)
{
    // The name is what follows the device part, with its first letter made a capital: "leftShift"
    // becomes "LeftShift". Digits get "Digit" in front, and the mouse's "leftButton" is cut to
    // "Left".
    struct Case {
        const char* path;
        const char* bindingPath;
        const char* name;
    } cases[] = {
        {"<Keyboard>/1", "<Keyboard>", "Digit1"},   {"<Keyboard>/0", "<Keyboard>", "Digit0"},
        {"<Keyboard>/space", "<Keyboard>", "Space"}, {"<Keyboard>/leftShift", "<Keyboard>", "LeftShift"},
        {"<Keyboard>/ctrl", "<Keyboard>", "Ctrl"},  {"<Mouse>/leftButton", "<Mouse>", "Left"},
        {"<Mouse>/position", "<Mouse>", "Position"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputExtensions::KeyName(c.path, c.bindingPath), c.name) << c.path;
    EXPECT_EQ(InputExtensions::DigitKey(7), "Digit7");

    // Of the four calls the second is dropped as a duplicate, while the blank path is accepted,
    // which leaves 3 entries. Sort then removes the blank one and orders the rest by path, so
    // "buttonEast" comes before "start".
    InputIconSpriteData set;
    set.Add("<Gamepad>/start");
    set.Add("<Gamepad>/start");
    set.Add("  ");
    set.Add("<Gamepad>/buttonEast");
    ASSERT_EQ(set.icons.size(), 3u) << "a listed path is not added twice";
    set.Sort();
    // An ASSERT, because the next line reads the first entry.
    ASSERT_EQ(set.icons.size(), 2u);
    EXPECT_EQ(set.icons[0].path, "<Gamepad>/buttonEast");
}
