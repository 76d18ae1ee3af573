// The game screens' controllers: the credits roll, the turret wheel, the link buttons, the sprite players.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include "engine/app/SystemBrowser.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "game/input/interfaces/INavigationInput.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/templates/Template.h"
#include "game/GameAssetTypes.h"
#include "tests/support/TempDir.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/screens/sprites/AnimationStateModel.h"
#include "game/screens/sprites/AnimationStateView.h"
#include "game/screens/sprites/StateSpritesAnimation.h"
#include "game/screens/turrets/TurretSectorUI.h"
#include "game/screens/turrets/TurretSwitchWindow.h"
#include "game/screens/windows/ApplicationUrlButton.h"
#include "game/screens/windows/CreditsWindow.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/game/ui/FakeNavigation.h"

namespace durnhold::screenstest {
namespace {

using ScreensWindowsTest = ScreensTest;

TEST(SystemBrowserTest, OnlyWholeHttpsAddressesAreOpened)
{
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://durnhold.example/press", true},
        {"https://durnhold.example/a?b=c#d", true},
        {"http://durnhold.example", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https:///path", false},
        {"https://a.example/x y", false},
        {"https://a.example/$(reboot)\"", false},
        {"https://a.example/\nrm", false},
        {"javascript:alert(1)", false},
        {" https://a.example", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::SystemBrowser::IsAllowed(c.url), c.allowed) << c.url;
}

// The refusal names the component and its object, so a wrong address in the content can be traced
// to its button. A headless run logs an accepted address, so the test opens no browser.
TEST_F(ScreensWindowsTest, ALinkButtonRefusesAnythingButHttpsNamingItselfAndAHeadlessRunLogsTheAddress)
{
    engine::ScopedCapture capture;
    engine::SceneObject& o = Object("Press kit");
    auto& button = o.AddComponent<ApplicationUrlButton>();
    EXPECT_FALSE(ApplicationUrlButton::OpenFor(button, "ftp://example.org"));
    EXPECT_TRUE(capture->Contains("Link button durnhold::ApplicationUrlButton on \"Press kit\" refused the address \"ftp://example.org\""));
    EXPECT_TRUE(ApplicationUrlButton::OpenFor(button, "https://example.org/press"));
    EXPECT_TRUE(capture->Contains("SystemBrowser: would open https://example.org/press"));
}

// Supplies a line template, 50 units high, from a temporary content folder. The folder is declared
// before the registry that reads it, so it is destroyed after it.
class CreditsTest : public ScreensTest {
protected:
    // Returns the credits still inactive. They build their lines when enabled, so a test sets the
    // fade graphic, the room and the navigation first and then activates them. The numbers mean
    // 100 units a second, 10 between lines, and a fade of 1 s up to alpha 0.5.
    CreditsWindow& Make(std::vector<std::string> texts)
    {
        engine::SceneObject& root = Object("Credits");
        root.SetActive(false);
        auto& credits = root.AddComponent<CreditsWindow>();
        credits.Texts = std::move(texts);
        credits.Speed = 100.0f;
        credits.Offset = 10.0f;
        credits.TextRef = line;
        credits.FadeSecondsTime = 1.0f;
        credits.EndFadeValue = 0.5f;
        return credits;
    }
    void SetUp() override
    {
        content.Write("Templates/Line.json",
                      R"({"$type": "Template", "Components": [{"$type": "RectTransform", "SizeDelta": [400, 50]}, {"$type": "Label"}, {"$type": "LocalizedCanvasText"}]})");
        assets = std::make_unique<engine::assets::AssetRegistry>(content.Path());
        // Has to come before the load, which must recognise the game's own LocalizedCanvasText in
        // the JSON.
        RegisterGameAssetTypes(*assets);
        line = assets->Load<engine::templates::Template>("Templates/Line");
        ASSERT_NE(line, nullptr);
    }
    testsupport::TempDir content;
    std::unique_ptr<engine::assets::AssetRegistry> assets;
    const engine::templates::Template* line = nullptr;
};

// With frames of 0.1 s, the first is skipped, five bring the alpha to half of 0.5, and ten
// complete the fade at T = 1. The next moves the roll by 100 x 0.1 = 10. Each line lies 50 + 10 =
// 60 below the one before, giving -50 and -110.
TEST_F(CreditsTest, TheRollWaitsForTheFadeOnUnscaledTimeThenStacksTheLines)
{
    CreditsWindow& credits = Make({"Credits/A", "Credits/B", "Credits/C"});
    auto& fade = Object("Fade", &credits.Owner()).AddComponent<engine::ui::Image>();
    fade.color = {0.0f, 0.0f, 0.0f, 1.0f};
    credits.BackgroundFadeGraphic.Path = "Fade";
    credits.Owner().SetActive(true);
    ASSERT_EQ(credits.LineCount(), 3u);
    EXPECT_FLOAT_EQ(fade.color.a, 0.0f) << "the background starts transparent";
    engine::Time::SetTimeScale(0.0f); // paused: the roll runs on unscaled time
    Frame(0.1f);                     // the first frame is skipped
    EXPECT_FLOAT_EQ(credits.T(), 0.0f);
    Frames(5, 0.1f);
    EXPECT_NEAR(fade.color.a, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(credits.Line(0)->AnchoredPosition.y, 0.0f) << "no scrolling during the fade";
    Frames(5, 0.1f);
    EXPECT_NEAR(credits.T(), 1.0f, 1e-4f);
    Frame(0.1f);
    EXPECT_NEAR(credits.Line(0)->AnchoredPosition.y, 10.0f, 1e-3f);
    EXPECT_NEAR(credits.Line(1)->AnchoredPosition.y, 10.0f - 50.0f - 10.0f, 1e-3f);
    EXPECT_NEAR(credits.Line(2)->AnchoredPosition.y, 10.0f - 120.0f, 1e-3f);
    EXPECT_FALSE(credits.IsCompleted());
    engine::Time::SetTimeScale(1.0f);
}

// The empty roll gets two frames because the first after activation is skipped. The second half
// shows that lines, positions and completion belong to one showing: enabling again replaces the
// old lines instead of adding to them.
TEST_F(CreditsTest, CreditsWithoutTermsEndAtOnceAndASecondShowingStartsAfresh)
{
    CreditsWindow& credits = Make({});
    credits.Owner().SetActive(true);
    Frame();
    Frame();
    EXPECT_TRUE(credits.IsCompleted()) << "nothing to roll";

    CreditsWindow& twice = Make({"Credits/A", "Credits/B"});
    twice.Owner().SetActive(true);
    Frames(3);
    twice.Owner().SetActive(false);
    twice.Owner().SetActive(true);
    EXPECT_EQ(twice.LineCount(), 2u) << "not four";
    EXPECT_FLOAT_EQ(twice.Line(0)->AnchoredPosition.y, 0.0f);
    EXPECT_FALSE(twice.IsCompleted());
}

// What counts is a key going down while the credits are open, so neither the key held from before
// nor its release ends them. A confirm does not even wait for a frame: the roll is complete as
// soon as the signal is raised.
TEST_F(CreditsTest, AKeyHeldWhenTheCreditsOpenIsSkippedButAConfirmEndsThemAtOnce)
{
    using engine::input::InputSystem;
    // The input system is global. It is reset here and at the end, so that no device or held key
    // passes between tests.
    InputSystem::Main().Reset();
    engine::input::InputDevice& keyboard = InputSystem::Main().AddDevice(engine::input::DeviceLayout::Keyboard, "Keyboard");
    std::vector<std::string> closed;
    // The handle has to be kept in a variable: the listener stays registered as long as it lives,
    // and the static event must not keep a listener that refers to this local vector.
    auto listen = WindowsAggregator::OnCloseWindowInternal.AddScoped([&](const std::string& id) { closed.push_back(id); });
    WindowAsset room;
    durnhold::testing::FakeNavigation navigation;
    struct Case {
        const char* name;
        bool confirm; // a confirm on the first frame, else a fresh key press after the held one
    } cases[] = {{"confirm", true}, {"fresh key", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keyboard.Write(SDL_SCANCODE_A, {1.0f, 0.0f}); // held from before the credits opened
        CreditsWindow& credits = Make({"Credits/A", "Credits/B"});
        credits.Room = &room; // the menu's room is not open: the end of a run
        credits.Inject(&navigation, nullptr);
        credits.Owner().SetActive(true);
        Frames(3);
        EXPECT_FALSE(credits.IsCompleted()) << "the held key does not count";
        if (c.confirm) {
            navigation.confirm.Raise();
        } else {
            keyboard.Write(SDL_SCANCODE_A, {0.0f, 0.0f});
            Frame();
            EXPECT_FALSE(credits.IsCompleted()) << "letting go is no press";
            keyboard.Write(SDL_SCANCODE_A, {1.0f, 0.0f});
            Frame();
        }
        EXPECT_TRUE(credits.IsCompleted());
        EXPECT_TRUE(closed.empty()) << "outside the menu the credits load the menu scene, they close no window";
        keyboard.Write(SDL_SCANCODE_A, {0.0f, 0.0f});
        // Switched off so that these credits do not answer the next case's input.
        credits.Owner().SetActive(false);
    }
    InputSystem::Main().Reset();
}

// The open room is what makes these the menu's credits. It decides both that the background is
// shown and that the end closes the window named by Current instead of loading the menu scene.
TEST_F(CreditsTest, FromTheMenuTheyShowTheBackgroundSkipAHeldKeyAndCloseTheirWindowOnAConfirm)
{
    using engine::input::InputSystem;
    InputSystem::Main().Reset();
    engine::input::InputDevice& keyboard = InputSystem::Main().AddDevice(engine::input::DeviceLayout::Keyboard, "Keyboard");
    content.Write("Templates/Room.json", R"({"$type": "Template", "Components": [{"$type": "Window"}]})");
    content.Write("Windows/Room.json", R"({"$type": "WindowAsset", "id": "mainMenu", "window": "Templates/Room"})");
    content.Write("Windows/Credits.json", R"({"$type": "WindowAsset", "id": "credits", "window": "Templates/Room"})");
    const auto* room = assets->Load<WindowAsset>("Windows/Room");
    const auto* current = assets->Load<WindowAsset>("Windows/Credits");
    ASSERT_TRUE(room && current);
    engine::SceneObject& managerObject = Object("WindowsAggregator");
    // Inactive while the window list and the start window are set, because the manager opens its
    // start window once it runs.
    managerObject.SetActive(false);
    auto& manager = managerObject.AddComponent<WindowsAggregator>();
    manager.Windows = {room, current};
    manager.StartWindow = room;
    managerObject.SetActive(true);
    Frame(); // the manager opens the menu's room
    ASSERT_TRUE(WindowsAggregator::IsWindowOpened(*room));

    std::vector<std::string> closed;
    auto listen = WindowsAggregator::OnCloseWindowInternal.AddScoped([&](const std::string& id) { closed.push_back(id); });
    durnhold::testing::FakeNavigation navigation;
    keyboard.Write(SDL_SCANCODE_A, {1.0f, 0.0f}); // held from the menu's button press
    CreditsWindow& credits = Make({"Credits/A", "Credits/B"});
    engine::SceneObject& background = Object("Background", &credits.Owner());
    background.SetActive(false);
    credits.Background.Path = "Background";
    credits.Room = room;
    credits.Current = current;
    credits.Inject(&navigation, nullptr);
    credits.Owner().SetActive(true);
    EXPECT_TRUE(credits.IsMenuCredits());
    EXPECT_TRUE(background.ActiveSelf()) << "the menu's credits have their own background";
    Frames(3);
    EXPECT_FALSE(credits.IsCompleted()) << "the held key does not count";
    EXPECT_TRUE(closed.empty());
    navigation.confirm.Raise();
    EXPECT_TRUE(credits.IsCompleted());
    EXPECT_EQ(closed, std::vector<std::string>{"credits"}) << "in the menu the credits close their window";
    keyboard.Write(SDL_SCANCODE_A, {0.0f, 0.0f});
    InputSystem::Main().Reset();
}

// Two sectors that meet at 45 degrees: Right from -45 to 45 with the gun, Up from 45 to 135 with
// the railgun. They are made while the root is inactive, so that the names in the wheel's Sectors
// list lead somewhere once it is active.
class WheelTest : public ScreensTest {
protected:
    void SetUp() override
    {
        // The mode decides how OnAimInput reads its vector: as a stick direction here, as a screen
        // position with the mouse. It is global, so TearDown puts the mouse mode back.
        InputModeUtil::SwitchTo(InputMode::Gamepad);
        root = &Object("Wheel");
        root->SetActive(false);
        wheel = &root->AddComponent<TurretSwitchWindow>();
        right = &Sector("Right", {-45.0f, 45.0f});
        up = &Sector("Up", {45.0f, 135.0f});
        root->SetActive(true);
        right->ChangeSelectable(true);
        up->ChangeSelectable(true);
    }
    void TearDown() override { InputModeUtil::SwitchTo(InputMode::KeyboardAndMouse); }
    // The name picks the turret: "Right" gets the gun, another name the railgun. The checks tell
    // the two descriptions apart by address, so their contents do not matter.
    TurretSectorUI& Sector(const std::string& name, engine::Vec2 range)
    {
        engine::SceneObject& o = Object(name, root);
        Object("Icon", &o);
        auto& sector = o.AddComponent<TurretSectorUI>();
        sector.TurretIcon.Path = "Icon";
        sector.AngleRange = {range};
        sector.Turret = name == "Right" ? &gun : &railgun;
        wheel->Sectors.push_back(name);
        return sector;
    }
    TurretDescription gun, railgun;
    engine::SceneObject* root = nullptr;
    TurretSwitchWindow* wheel = nullptr;
    TurretSectorUI *right = nullptr, *up = nullptr;
};

// Angles are in degrees, counter-clockwise from the right, and need no full stick: (0, 1) is 90
// and (1, 0.1) about 5.7. The shared bound of 45 belongs to neither sector, so the earlier choice
// stays. The highlighted icon is scaled to 1.5 and the one left returns to 1.
TEST_F(WheelTest, TheStickPicksBySignedAngleWithBothBoundsExcluded)
{
    EXPECT_FLOAT_EQ(TurretSwitchWindow::SignedAngle({0.0f, -1.0f}), -90.0f);
    EXPECT_FLOAT_EQ(TurretSwitchWindow::SignedAngle({-1.0f, 0.0f}), 180.0f);
    wheel->OnAimInput({0.0f, 1.0f});
    EXPECT_EQ(wheel->ChosenTurret(), &railgun);
    wheel->OnAimInput({1.0f, 1.0f}); // exactly 45 degrees: no sector holds it, the highlight stays
    EXPECT_EQ(wheel->ChosenTurret(), &railgun);
    wheel->OnAimInput({1.0f, 0.1f});
    EXPECT_EQ(wheel->ChosenTurret(), &gun);
    EXPECT_FLOAT_EQ(right->TurretIcon.Get(right->Owner())->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(up->TurretIcon.Get(up->Owner())->LocalScale().x, 1.0f);
}

// The stick points at 90 degrees, the middle of the Up sector, so nothing but its being
// unselectable keeps the railgun from being chosen.
TEST_F(WheelTest, AnUnmountedTurretsSectorIsSkipped)
{
    up->ChangeSelectable(false);
    wheel->OnAimInput({0.0f, 1.0f});
    EXPECT_EQ(wheel->ChosenTurret(), nullptr);
    EXPECT_FALSE(up->TurretIcon.Get(up->Owner())->ActiveSelf());
}

// A zero vector means release and acts only when something is highlighted. (0.05, 0.9) is at about
// 87 degrees, in the Up sector. The release then closes the window by its id and must not clear
// the choice, which is read afterwards.
TEST_F(WheelTest, ReleasingTheStickClosesTheWindowWithTheHighlightedTurretChosen)
{
    WindowAsset window;
    wheel->Window = &window;
    std::vector<std::string> closed;
    auto listen = WindowsAggregator::OnCloseWindowInternal.AddScoped([&](const std::string& id) { closed.push_back(id); });
    wheel->OnAimInput({0.0f, 0.0f});
    EXPECT_TRUE(closed.empty()) << "a stick at rest with nothing highlighted closes nothing";
    wheel->OnAimInput({0.05f, 0.9f});
    ASSERT_EQ(wheel->ChosenTurret(), &railgun);
    wheel->OnAimInput({0.0f, 0.0f});
    EXPECT_EQ(closed, (std::vector<std::string>{window.ID()}));
    EXPECT_EQ(wheel->ChosenTurret(), &railgun) << "the turret service reads it once the window has closed";
}

TEST_F(WheelTest, TheMouseInsideTheDeadZonePicksNothing)
{
    // Changed after the wheel was activated, so the wheel has to look at the mode with each input.
    InputModeUtil::SwitchTo(InputMode::KeyboardAndMouse);
    engine::Camera& camera = Object("Camera").AddComponent<engine::Camera>();
    camera.IsMain = true;
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    // The position is in pixels and is judged by its offset from the centre of the view: here 0.45
    // to the right, an angle of 0, so the gun. Inside the dead zone the choice is cleared, whereas
    // a stick between two sectors keeps it.
    wheel->OnAimInput({w * 0.95f, h * 0.5f});
    EXPECT_EQ(wheel->ChosenTurret(), &gun);
    wheel->OnAimInput({w * 0.55f, h * 0.52f}); // 0.05 x 0.02 of the viewport from the centre
    EXPECT_EQ(wheel->ChosenTurret(), nullptr);
    EXPECT_EQ(wheel->SelectedSector(), nullptr);
}

class SpritePlayersTest : public ScreensTest {
protected:
    engine::Sprite a, b, c;
};

// A new start replaces the running one, whose callback is dropped. The 30 frames last 0.6 s, twice
// the duration, so a late end of the first animation would show up in the list.
TEST_F(SpritePlayersTest, OfTwoStartsInOneFrameOnlyTheSecondEndsAndCallsBack)
{
    engine::SceneObject& o = Object("Point");
    auto& renderer = o.AddComponent<engine::SpriteRenderer>();
    auto& player = o.AddComponent<StateSpritesAnimation>();
    player.Sprites = {&a, &b, &c};
    player.Duration = 0.3f;
    std::vector<std::string> ends;
    player.StartAnimation(false, [&] { ends.push_back("first"); });
    player.StartAnimation(true, [&] { ends.push_back("second"); });
    EXPECT_EQ(renderer.GetSprite(), &c) << "inverted: the last sprite first";
    Frames(30);
    EXPECT_EQ(ends, (std::vector<std::string>{"second"}));
    EXPECT_EQ(renderer.GetSprite(), &a) << "and it ends on the first";

    // With no duration nothing waits for a frame: the sprites are run through and the callback is
    // made before StartAnimation returns. An empty list calls back too, so code waiting for the
    // end is not left hanging.
    player.Duration = 0.0f;
    player.StartAnimation(false, [&] { ends.push_back("instant"); });
    EXPECT_EQ(renderer.GetSprite(), &c) << "every sprite in the same frame, in order";
    EXPECT_EQ(ends.back(), "instant");
    player.Sprites.clear();
    player.StartAnimation(false, [&] { ends.push_back("empty"); });
    EXPECT_EQ(ends.back(), "empty") << "no sprites: the callback at once";
}

// Idle lasts 0 ms and loops, so without a wait of one frame it would go round forever inside a
// single update. Attack is started without looping: 20 frames later, after 0.4 s, the view has
// gone back to Idle by itself.
TEST_F(SpritePlayersTest, AStateThatIsNotLoopedReturnsToIdleAndAZeroFrameTimeWaitsAFrame)
{
    AnimationStateModel model;
    model.Animations.push_back({AnimationState::Idle, 0.0f, {&a}}); // rounds to 0 ms
    model.Animations.push_back({AnimationState::Attack, 0.2f, {&b, &c}});
    engine::SceneObject& o = Object("Enemy");
    // Inactive until the view has its model, from which it takes the Idle sprites when it starts.
    o.SetActive(false);
    auto& renderer = o.AddComponent<engine::SpriteRenderer>();
    auto& view = o.AddComponent<AnimationStateView>();
    view.AnimationsContainer = &model;
    o.SetActive(true);
    Frame();
    EXPECT_EQ(renderer.GetSprite(), &a);
    Frames(3); // a looping 0 ms state gives each frame away instead of spinning
    view.SetAnimation(AnimationState::Walk, true);
    EXPECT_EQ(view.CurrentState(), AnimationState::Idle) << "no sprites for Walk: ignored";
    view.SetAnimation(AnimationState::Attack, false);
    Frame();
    EXPECT_EQ(view.CurrentState(), AnimationState::Attack);
    Frames(20);
    EXPECT_EQ(view.CurrentState(), AnimationState::Idle);
    EXPECT_EQ(renderer.GetSprite(), &a);
}

} // namespace
} // namespace durnhold::screenstest
