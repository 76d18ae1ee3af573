// The key-hint panel as the game scene ships it, in a scene of its own whose Spider stand-in steps through the
// statuses, drawn headless with the shipped font and icons: each status's last frame is written as a PNG.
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
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/core/time/TimeEntity.h"
#include "game/input/actions/PlayerInput.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/interfaces/ISpiderStatusSource.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/ui/localization/Localization.h"
#include "game/ui/prompts/InputsStateButtonUI.h"
#include "game/ui/prompts/InputsStateUI.h"
#include "tests/support/TempDir.h"

namespace {

using durnhold::SpiderStatus;

struct SteppingSpider : durnhold::ISpiderStatusSource {
    SpiderStatus status = SpiderStatus::Waiting;
    engine::Event<SpiderStatus> changed;
    SpiderStatus CurrentStatus() const override { return status; }
    engine::Event<SpiderStatus>& OnChangeStatus() override { return changed; }
};

// Builds the game scene's "KeyHints" object in a scene of its own and steps the Spider's status every ten
// frames up to the last one; notes what the panel shows at the end.
class KeyHintsGame : public engine::IGame {
public:
    explicit KeyHintsGame(SpiderStatus last) : m_Last(last) {}

    void Boot(engine::Application& app) override
    {
        engine::async::Scheduler::Main().Attach(app);
        m_Renderer = std::make_unique<engine::RenderSystem>();
        m_Ui = std::make_unique<engine::ui::UiSystem>();
        m_Stages = {app.AddStage(engine::FrameStage::Draw, [this, &app] { m_Renderer->Draw(app.Render()); }),
                    app.AddStage(engine::FrameStage::EndOfFrame, [this, &app] { m_Ui->Layout(app.ScreenWidth(), app.ScreenHeight()); }),
                    app.AddStage(engine::FrameStage::Draw, [this, &app] { m_Ui->Draw(app.Render()); })};
        m_Assets = std::make_unique<engine::assets::AssetRegistry>(DURNHOLD_SOURCE_DIR "/content");
        durnhold::RegisterGameAssetTypes(*m_Assets);
        engine::assets::AssetRegistry::SetMain(m_Assets.get());
        durnhold::Localization::Reset();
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
        for (const engine::templates::ObjectNode& node : game->Objects)
            if (node.Name == "KeyHints") {
                const engine::templates::BuildContext context{m_Assets.get(), game->File(), m_Container.get()};
                m_Panel = engine::templates::ObjectTreeBuilder::Build(node, scene, nullptr, context).GetComponent<durnhold::InputsStateUI>();
            }
        app.AddStage(engine::FrameStage::Update, [this] {
            ++m_Frame;
            const int status = m_Frame / 10;
            if (m_Frame % 10 == 0 && status <= static_cast<int>(m_Last)) {
                m_Spider.status = static_cast<SpiderStatus>(status);
                m_Spider.changed.Raise(m_Spider.status);
            }
        });
    }
    void Shutdown(engine::Application& app) override
    {
        if (m_Panel)
            for (durnhold::InputsStateButtonUI* row : m_Panel->Rows())
                texts.push_back(row->Owner().FindChild("Label/Text")->GetComponent<engine::ui::Label>()->Text());
        engine::async::Scheduler::Main().StopAll();
        engine::async::Scheduler::Main().Detach();
        for (auto stage : m_Stages)
            app.RemoveStage(stage);
        app.Scenes().UnloadAll();
        m_Dispatcher.reset();
        durnhold::Localization::Reset();
        engine::assets::AssetRegistry::SetMain(nullptr);
    }

    std::vector<std::string> texts;

private:
    SpiderStatus m_Last;
    SteppingSpider m_Spider;
    std::unique_ptr<engine::assets::AssetRegistry> m_Assets;
    std::unique_ptr<engine::RenderSystem> m_Renderer;
    std::unique_ptr<engine::ui::UiSystem> m_Ui;
    std::array<decltype(std::declval<engine::Application&>().AddStage(engine::FrameStage::Draw, [] {})), 3> m_Stages{};
    std::unique_ptr<durnhold::PlayerInputSystemHandler> m_Dispatcher;
    std::unique_ptr<engine::di::Container> m_Container;
    durnhold::InputsStateUI* m_Panel = nullptr; // lives with the scene, read before it goes
    int m_Frame = 0;
};

// Pixels in the panel's corner far from the background: text and icons.
int DrawnPixels(const std::string& png)
{
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded)
        return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int count = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 600; ++x) {
            const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            count += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    SDL_FreeSurface(s);
    return count;
}

TEST(KeyHintsDrawing, EachStatusOfTheSpiderShowsItsTipsInTheShippedFontWithTheirIcons)
{
    struct Case {
        SpiderStatus last;
        const char* name;
        std::vector<std::string> texts;
    } cases[] = {
        {SpiderStatus::Waiting, "Waiting", {"Move", "Drill", "Vacuum", "Take", "Board the Spider"}},
        {SpiderStatus::Immobilized, "Immobilized", {"Undock", "Leave the Spider", "Shoot"}},
        {SpiderStatus::Mobilized, "Mobilized", {"Climb", "Shoot", "Switch turret", "Shop"}},
        {SpiderStatus::WaitingInSpider, "WaitingInSpider", {"Climb", "Shoot", "Shop", "Leave the Spider"}},
        {SpiderStatus::CanDocking, "CanDocking", {"Dock", "Climb", "Shoot"}},
    };
    testsupport::TempDir dir;
    const char* keep = std::getenv("DURNHOLD_KEEP_SHOTS");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        durnhold::InputModeUtil::Reset();
        engine::AppOptions options;
        options.headless = true;
        options.frames = 10 * static_cast<int>(c.last) + 12;
        options.contentDir = DURNHOLD_SOURCE_DIR "/content";
        options.dataDir = dir.Path().string();
        options.screenshot = (dir.Path() / (std::string(c.name) + ".png")).string();
        engine::ScopedCapture log;
        KeyHintsGame game(c.last);
        {
            engine::Application app(options);
            ASSERT_EQ(app.Run(game), 0);
        }
        EXPECT_EQ(game.texts, c.texts);
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
        EXPECT_GT(DrawnPixels(options.screenshot), 500) << "the rows are drawn";
        if (keep)
            std::filesystem::copy_file(options.screenshot, std::filesystem::path(keep) / (std::string(c.name) + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace
