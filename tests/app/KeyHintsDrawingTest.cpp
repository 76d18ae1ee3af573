// The key-hint panel as the game scene ships it, in a scene of its own whose Spider stand-in steps through the
// statuses, drawn headless with the shipped font and icons, with the aim cursor under a pointer: each status's
// last frame is written as a PNG.
// DURNHOLD_KEEP_SHOTS names a folder to keep the pictures in, for looking at them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneData.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ObjectNode.h"
#include "engine/templates/ObjectTreeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "game/GameAssetTypes.h"
#include "game/core/camera/CameraEntity.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/input/cursor/CursorEntity.h"
#include "game/input/cursor/CursorSettings.h"
#include "game/input/interfaces/IAimInput.h"
#include "game/input/actions/PlayerInput.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/interfaces/ISpiderStatusSource.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/ui/localization/Localization.h"
#include "game/ui/prompts/InputsStateButtonUI.h"
#include "game/ui/prompts/InputsStateUI.h"
#include "tests/support/MobileSwitch.h"
#include "tests/support/TempDir.h"

namespace {

using durnhold::SpiderStatus;

// The shipped key-hint panel is run in a small game and judged by its texts and its pixels.
// SteppingSpider and Pointer stand in for the Spider and the aim input; KeyHintsGame raises their
// events frame by frame and, in Shutdown, copies what the panel shows into plain members before
// the scene goes. The tests run one Application per case, then read those members and count light
// pixels in the screenshot. Input mode, language and main asset registry are global, so they are
// set and reset around the runs.
struct SteppingSpider : durnhold::ISpiderStatusSource {
    SpiderStatus status = SpiderStatus::Waiting;
    engine::Event<SpiderStatus> changed;
    SpiderStatus CurrentStatus() const override { return status; }
    engine::Event<SpiderStatus>& OnChangeStatus() override { return changed; }
};

// The four button events are one and the same object, which nothing here raises, so the cursor
// sees movement and no clicks.
struct Pointer : durnhold::IAimInput {
    engine::Event<engine::Vec2> aim;
    engine::Event<> none;
    engine::Event<engine::Vec2>& OnAimInput() override { return aim; }
    engine::Event<>& OnPrimaryPush() override { return none; }
    engine::Event<>& OnPrimaryRelease() override { return none; }
    engine::Event<>& OnAlternativePush() override { return none; }
    engine::Event<>& OnAlternativeRelease() override { return none; }
};

constexpr engine::Vec2 PointerAt{1400.0f, 700.0f}; // screen pixels from the bottom-left

// Builds the game scene's "KeyHints" object in a scene of its own and steps the Spider's status every ten
// frames up to the last one; notes what the panel shows at the end.
class KeyHintsGame : public engine::IGame {
public:
    // The given status is the last one stepped to; later frames leave the panel as it is.
    explicit KeyHintsGame(SpiderStatus last) : m_Last(last) {}

    void Boot(engine::Application& app) override
    {
        engine::async::Scheduler::Main().Attach(app);
        m_Renderer = std::make_unique<engine::RenderSystem>();
        m_Ui = std::make_unique<engine::ui::UiSystem>();
        // The handles are kept because the callbacks use this object's renderer and UI system;
        // Shutdown removes the stages with them before those members are destroyed.
        m_Stages = {app.AddStage(engine::FrameStage::Draw, [this, &app] { m_Renderer->Draw(app.Render()); }),
                    app.AddStage(engine::FrameStage::EndOfFrame, [this, &app] { m_Ui->Layout(app.ScreenWidth(), app.ScreenHeight()); }),
                    app.AddStage(engine::FrameStage::Draw, [this, &app] { m_Ui->Draw(app.Render()); })};
        m_Assets = std::make_unique<engine::assets::AssetRegistry>(DURNHOLD_SOURCE_DIR "/content");
        durnhold::RegisterGameAssetTypes(*m_Assets);
        // The registry is published as a bare pointer to a member, so Shutdown has to clear it
        // before this object dies.
        engine::assets::AssetRegistry::SetMain(m_Assets.get());
        durnhold::Localization::Reset();
        // The expected texts in the tests are the English ones.
        durnhold::Localization::SetLanguage("English");
        durnhold::PlayerInput::LoadAssetText(DURNHOLD_SOURCE_DIR "/content");
        m_Dispatcher = std::make_unique<durnhold::PlayerInputSystemHandler>();
        m_Container = std::make_unique<engine::di::Container>("KeyHints");
        m_Container->Bind<durnhold::ISpiderStatusSource>().FromExisting(&m_Spider);
        m_Container->Bind<durnhold::PlayerInputSystemHandler>().FromExisting(m_Dispatcher.get());
        m_Container->Bind<durnhold::InjectedCreatingPrefabsFactory>();

        engine::Scene& scene = app.Scenes().CreateScene("KeyHints", 3);
        app.Scenes().SetActive(scene);
        auto& camera = scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
        camera.IsMain = true;
        camera.BackgroundColor = {0.2f, 0.28f, 0.3f, 1.0f};
        const auto* game = m_Assets->Load<engine::SceneData>("Scenes/Game");
        // If no object has this name, nothing is built and the panel pointer stays null, which is
        // why Shutdown tests it.
        for (const engine::templates::ObjectNode& node : game->Objects)
            if (node.Name == "KeyHints") {
                const engine::templates::BuildContext context{m_Assets.get(), game->File(), m_Container.get()};
                m_Panel = engine::templates::ObjectTreeBuilder::Build(node, scene, nullptr, context).GetComponent<durnhold::InputsStateUI>();
            }
        m_CameraEntity = std::make_unique<durnhold::CameraEntity>(&camera);
        // The cursor is given the camera entity, the time, the pointer and the scene by reference
        // or address, so it must be the first of them to go.
        m_Cursor = std::make_unique<durnhold::CursorEntity>(*m_CameraEntity, *m_Assets->Load<durnhold::CursorSettings>("Settings/CursorSettings"),
                                                            m_Time, m_Pointer, &scene);
        app.AddStage(engine::FrameStage::Update, [this] {
            m_Pointer.aim.Raise(PointerAt);
            ++m_Frame;
            // Whole-number division gives one step per ten frames: with a last status of 3, frames
            // 10, 20 and 30 raise 1, 2 and 3, and frame 40 raises nothing. Status 0 is never
            // raised, as the first step is already 1.
            const int status = m_Frame / 10;
            if (m_Frame % 10 == 0 && status <= static_cast<int>(m_Last)) {
                // Set before the event is raised, so a listener that asks for CurrentStatus gets
                // the same value as the one it was handed.
                m_Spider.status = static_cast<SpiderStatus>(status);
                m_Spider.changed.Raise(m_Spider.status);
            }
        });
    }
    void Shutdown(engine::Application& app) override
    {
        // Read before UnloadAll, which takes the panel's objects away. With no panel, the result
        // stays hidden and without texts.
        if (m_Panel)
            shown = m_Panel->Owner().ActiveInHierarchy();
        if (m_Panel)
            for (durnhold::InputsStateButtonUI* row : m_Panel->Rows())
                texts.push_back(row->Owner().FindChild("Label/Text")->GetComponent<engine::ui::Label>()->Text());
        // Running tasks are stopped first, so none of them continues on objects that the following
        // lines take down.
        engine::async::Scheduler::Main().StopAll();
        engine::async::Scheduler::Main().Detach();
        for (auto stage : m_Stages)
            app.RemoveStage(stage);
        // The cursor goes before the scene and the camera it was built on; the camera entity,
        // which the cursor refers to, goes after it.
        m_Cursor.reset();
        app.Scenes().UnloadAll();
        m_CameraEntity.reset();
        m_Dispatcher.reset();
        durnhold::Localization::Reset();
        engine::assets::AssetRegistry::SetMain(nullptr);
    }

    // Copies, not pointers into the panel, because the tests read them after the Application and
    // its scenes are gone.
    std::vector<std::string> texts;
    bool shown = false;

private:
    SpiderStatus m_Last;
    SteppingSpider m_Spider;
    Pointer m_Pointer;
    durnhold::TimeSettings m_TimeSettings;
    // Members are built in the order of their declaration, so the settings must stay above the
    // time entity that takes them.
    durnhold::TimeEntity m_Time{m_TimeSettings};
    std::unique_ptr<durnhold::CameraEntity> m_CameraEntity;
    std::unique_ptr<durnhold::CursorEntity> m_Cursor;
    std::unique_ptr<engine::assets::AssetRegistry> m_Assets;
    std::unique_ptr<engine::RenderSystem> m_Renderer;
    std::unique_ptr<engine::ui::UiSystem> m_Ui;
    // The handle type is taken from what AddStage returns, without naming it. The expression is
    // never evaluated, so no Application is created; the three slots match the three stages added
    // in Boot.
    std::array<decltype(std::declval<engine::Application&>().AddStage(engine::FrameStage::Draw, [] {})), 3> m_Stages{};
    std::unique_ptr<durnhold::PlayerInputSystemHandler> m_Dispatcher;
    std::unique_ptr<engine::di::Container> m_Container;
    durnhold::InputsStateUI* m_Panel = nullptr; // lives with the scene, read before it goes
    int m_Frame = 0;
};

// Light pixels inside a rectangle of the picture (from its top-left): text, icons, the cursor.
int DrawnPixels(const std::string& png, int left = 0, int top = 0, int width = 600, int height = 300)
{
    SDL_Surface* loaded = IMG_Load(png.c_str());
    // A picture that cannot be read gives -1, which fails the "more than" checks as well as the
    // "exactly 0" ones.
    if (!loaded)
        return -1;
    // Converted so that the bytes of a pixel are red, green, blue and alpha in that order,
    // whatever format the file was loaded in.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int count = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            // Rows are stepped by pitch, since a surface may pad its rows beyond four bytes per
            // pixel. The rectangle must lie inside the picture.
            const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            // The camera's background of 0.2, 0.28, 0.3 is about 51, 71, 77 in bytes, far below
            // these limits, so it is not counted, while white text is.
            count += p[0] > 200 && p[1] > 200 && p[2] > 150;
        }
    SDL_FreeSurface(s);
    return count;
}

TEST(KeyHintsDrawing, EachStatusOfTheSpiderShowsItsTipsInTheShippedFontWithTheirIcons)
{
    // The mode comes last and has a default, so only the pad cases name one.
    struct Case {
        SpiderStatus last;
        const char* name;
        std::vector<std::string> texts;
        durnhold::InputMode mode = durnhold::InputMode::KeyboardAndMouse;
    } cases[] = {
        {SpiderStatus::Waiting, "Waiting", {"Move", "Drill", "Vacuum", "Take", "Board the Spider"}},
        {SpiderStatus::Immobilized, "Immobilized", {"Undock", "Leave the Spider", "Shoot"}},
        {SpiderStatus::Mobilized, "Mobilized", {"Climb", "Shoot", "Switch turret", "Shop"}},
        {SpiderStatus::WaitingInSpider, "WaitingInSpider", {"Climb", "Shoot", "Shop", "Leave the Spider"}},
        {SpiderStatus::CanDocking, "CanDocking", {"Dock", "Climb", "Shoot"}},
        {SpiderStatus::Mobilized, "MobilizedXbox", {"Climb", "Shoot", "Switch turret", "Shop"}, durnhold::InputMode::XBoxController},
        {SpiderStatus::Immobilized, "ImmobilizedPlayStation", {"Undock", "Leave the Spider", "Shoot"}, durnhold::InputMode::PSController},
    };
    // One folder serves all the cases, so each case needs its own name: a repeated one would write
    // over the other's picture.
    testsupport::TempDir dir;
    const char* keep = std::getenv("DURNHOLD_KEEP_SHOTS");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode outlives each game, so it is brought back to its start before the case's own
        // mode is set.
        durnhold::InputModeUtil::Reset();
        durnhold::InputModeUtil::SwitchTo(c.mode);
        engine::AppOptions options;
        options.headless = true;
        // The last status comes at frame 10 times its value, and twelve more frames let the panel
        // settle before the picture: a value of 3 changes at frame 30 of 42.
        options.frames = 10 * static_cast<int>(c.last) + 12;
        options.contentDir = DURNHOLD_SOURCE_DIR "/content";
        options.dataDir = dir.Path().string();
        options.screenshot = (dir.Path() / (std::string(c.name) + ".png")).string();
        engine::ScopedCapture log;
        // Declared outside the block below, so it is still there to be read once the Application
        // has been destroyed.
        KeyHintsGame game(c.last);
        {
            engine::Application app(options);
            ASSERT_EQ(app.Run(game), 0);
        }
        EXPECT_EQ(game.texts, c.texts);
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
        EXPECT_GT(DrawnPixels(options.screenshot), 500) << "the rows are drawn";
        // The folder has to exist already, as copy_file does not create it. Overwriting lets the
        // same folder be used again.
        if (keep)
            std::filesystem::copy_file(options.screenshot, std::filesystem::path(keep) / (std::string(c.name) + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        if (c.mode != durnhold::InputMode::KeyboardAndMouse)
            continue; // the stick moves the cursor in pad modes; the pointer only here
        // The pointer counts y from the bottom and the picture from the top, so y is flipped: in a
        // picture 1080 high, 700 becomes row 380.
        const int cursorX = static_cast<int>(PointerAt.x), cursorY = engine::Application::HeadlessHeight - static_cast<int>(PointerAt.y);
        EXPECT_GT(DrawnPixels(options.screenshot, cursorX - 32, cursorY - 32, 64, 64), 50) << "the cursor is under the pointer";
        // The same size of square, 100 pixels further left, does not touch the first one. Finding
        // nothing there shows that the light pixels come from the cursor and not from the
        // background.
        EXPECT_EQ(DrawnPixels(options.screenshot, cursorX - 132, cursorY - 32, 64, 64), 0) << "and nowhere else";
    }
}

// A phone plays with the touch buttons: the panel's keyboard keys would stand beside them, so the shipped panel
// is not shown there, neither before the first touch nor after it.
TEST(KeyHintsDrawing, OnAPhoneThePanelShowsNoKeysBesideTheTouchButtons)
{
    testsupport::MobileSwitch phone(true);
    testsupport::TempDir dir;
    for (const durnhold::InputMode mode : {durnhold::InputMode::KeyboardAndMouse, durnhold::InputMode::Touch}) {
        SCOPED_TRACE(static_cast<int>(mode));
        durnhold::InputModeUtil::Reset();
        durnhold::InputModeUtil::SwitchTo(mode);
        engine::AppOptions options;
        options.headless = true;
        // The same steps as in the desktop test, up to a status that shows four tips there, so an
        // empty panel here is due to the phone.
        options.frames = 10 * static_cast<int>(SpiderStatus::Mobilized) + 12;
        options.contentDir = DURNHOLD_SOURCE_DIR "/content";
        options.dataDir = dir.Path().string();
        options.screenshot = (dir.Path() / "phone.png").string();
        engine::ScopedCapture log;
        KeyHintsGame game(SpiderStatus::Mobilized);
        {
            engine::Application app(options);
            ASSERT_EQ(app.Run(game), 0);
        }
        EXPECT_FALSE(game.shown);
        EXPECT_TRUE(game.texts.empty());
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
        EXPECT_EQ(DrawnPixels(options.screenshot), 0) << "no key and no tip in the panel's corner";
    }
    // Leaves the start mode for whatever test runs next in this process.
    durnhold::InputModeUtil::Reset();
}

} // namespace
