#include "game/DurnholdGame.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Random.h"
#include "engine/input/InputRuntime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ProjectContext.h"
#include "engine/scene/SceneBuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/GameAssetTypes.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/audio/GameAudioSettings.h"
#include "game/core/log/Log.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/settings/VersionSettings.h"
#include "game/input/actions/PlayerInput.h"
#include "game/porting/mobile/MobilePlatform.h"
#include "game/ui/localization/Localization.h"
#include "game/wall/branches/BuildPacing.h"
#include "game/porting/sdk/PortingStartup.h"

namespace durnhold {
DurnholdGame::DurnholdGame() = default;
DurnholdGame::~DurnholdGame() = default;

void DurnholdGame::Boot(engine::Application& app)
{
    if (app.Options().seed)
        engine::Random::SetProcessSeed(*app.Options().seed);
    if (app.Options().mobile)
        MobilePlatform::SetMobile(true);
    // Headless frames have a fixed time: the cave builds' share of a frame is counted too, so a seeded run
    // replays the same whatever the machine's load.
    BuildPacing::SetCountedWaits(app.Options().headless);
    engine::async::Scheduler::Main().Attach(app);

    m_Assets = std::make_unique<engine::assets::AssetRegistry>(app.Options().contentDir);
    RegisterGameAssetTypes(*m_Assets);
    engine::assets::AssetRegistry::SetMain(m_Assets.get());
    ShortAccess::Reset();
    Localization::Reset();

    m_Physics = std::make_unique<engine::PhysicsWorld>();
    m_Physics->AttachTo(app);
    // The wall's collision tile map lies on this layer.
    m_Physics->SetLayerName(15, "WorldCollision");
    // The Spider's unloading point, which the hero's gun touches to hand its storage in.
    m_Physics->SetLayerName(12, "ResourceComputer");
    // The blockers closed at docked cave entrances keep enemies and loose loot on their side, not the hero
    // walking in to drill: the loot it brings out rides in the vacuum.
    m_Physics->SetLayerName(13, "EntranceBlocker");
    m_Physics->IgnoreLayerCollision(13, 8);
    // The hero's carried gadgets (bomb, dock station, seismic generator) lie in the Spider's hatches and may be
    // carried back in: the hull does not push them out.
    m_Physics->SetLayerName(14, "Gadgets");
    m_Physics->IgnoreLayerCollision(14, 9);
    // The enemies' bodies, and the wall's ends that stop the Spider's dashes.
    m_Physics->SetLayerName(10, "Enemy");
    m_Physics->SetLayerName(16, "WallBorder");

    // Input: the devices and the input script feed the input system at the start of every frame; the
    // project's input services (bound by its installers) each build their own copy of the actions.
    m_Input = std::make_unique<engine::input::InputRuntime>(app);
    PlayerInput::LoadAssetText(m_Assets->ContentRoot());

    // The engine's own services; the project file's installers compose everything else.
    m_Project = std::make_unique<engine::di::Container>("Project");
    m_Project->Bind<engine::SceneManager>().FromExisting(&app.Scenes());
    m_Project->Bind<engine::PhysicsWorld>().FromExisting(m_Physics.get());
    if (const auto* context = m_Assets->Load<engine::ProjectContext>(ProjectContextPath))
        context->Install(*m_Project);
    else
        Log::e(std::string(ProjectContextPath) + ": the project context could not be read, the project container stays empty");

    m_Project->Initialize();
    m_TickStage = app.AddStage(engine::FrameStage::Tick, [this] { m_Project->Tick(); });

    if (const VersionSettings* version = ShortAccess::Version())
        Log::i("Durnhold " + version->FullVersion());

    PortingStartup::Install(app.Scenes());

    // Audio: the manager sits in the scene kept across loads before the first scene loads, so it hears the
    // menu's load and starts the main theme. Held inactive until injected: its creation step needs the
    // settings, which the project settings installer bound.
    {
        engine::SceneObject& audio = app.Scenes().Persistent().CreateObject("AdvancedAudioManager");
        audio.SetActive(false);
        try {
            m_Project->Inject(audio.AddComponent<AdvancedAudioManager>());
        } catch (const engine::di::ResolveError& e) {
            Log::e(std::string("The audio manager could not be set up: ") + e.what());
        }
        audio.SetActive(true);
    }

    engine::SortingLayers::Set({"Background", "Default", "Wall", "Wow", "Tilemap", "Units", "Effects", "Fx", "Foreground"});
    m_Renderer = std::make_unique<engine::RenderSystem>();
    m_DrawStage = app.AddStage(engine::FrameStage::Draw, [this, &app] { m_Renderer->Draw(app.Render()); });
    // The user interface: pointers right after the devices were read, canvases drawn over the world.
    m_Ui = std::make_unique<engine::ui::UiSystem>();
    m_UiEvents = std::make_unique<engine::ui::EventSystem>(*m_Ui, m_Input->System());
    m_UiInputStage = app.AddStage(engine::FrameStage::Input, [this] { m_UiEvents->Process(); });
    m_UiLayoutStage = app.AddStage(engine::FrameStage::EndOfFrame, [this, &app] { m_Ui->Layout(app.ScreenWidth(), app.ScreenHeight()); });
    m_UiDrawStage = app.AddStage(engine::FrameStage::Draw, [this, &app] { m_Ui->Draw(app.Render()); });

    engine::SceneManager& scenes = app.Scenes();
    scenes.SetContent(m_Assets.get());
    scenes.SetProjectContext(m_Project.get());
    std::string first = StartSceneFallback;
    if (const auto* buildList = m_Assets->Load<engine::SceneBuildList>(BuildListPath)) {
        scenes.SetBuildList(buildList->Scenes);
        first = buildList->FirstScene();
    }
    if (!scenes.LoadScene(first)) {
        // Without its first scene the process still runs, in an empty scene under that name.
        Log::e("The first scene \"" + first + "\" could not be loaded, an empty one stands in");
        scenes.CreateScene(first, scenes.BuildIndexOf(first));
    }

    // A developer's shortcut past the menu: in the first frame, with the first scene up, the scene switcher
    // goes to the named scene as a player's choice would, run and all.
    if (!app.Options().scene.empty()) {
        m_SceneOptionAsked = false;
        m_SceneOptionStage = app.AddStage(engine::FrameStage::Update, [this, &app] {
            if (m_SceneOptionAsked)
                return;
            m_SceneOptionAsked = true;
            if (LoadSceneEntity* switcher = m_Project->TryResolve<LoadSceneEntity>())
                switcher->LoadSceneAsync(app.Options().scene, true);
            else
                Log::e("--scene " + app.Options().scene + ": there is no scene switcher, the first scene runs on");
        });
    }
}

void DurnholdGame::Shutdown(engine::Application& app)
{
    // Routines and tasks unwind while the services they use still exist.
    engine::async::Scheduler::Main().StopAll();
    engine::async::Scheduler::Main().Detach();
    // The audio manager saves its volumes as it goes: while the preferences and the assets still exist.
    if (auto* audio = app.Scenes().Persistent().FindFirst<AdvancedAudioManager>(/*includeInactive*/ true)) {
        app.Scenes().Persistent().Destroy(audio->Owner());
        app.Scenes().Persistent().EndOfFrame();
    }
    app.RemoveStage(m_TickStage);
    app.RemoveStage(m_DrawStage);
    app.RemoveStage(m_UiInputStage);
    app.RemoveStage(m_UiLayoutStage);
    app.RemoveStage(m_UiDrawStage);
    if (m_SceneOptionStage)
        app.RemoveStage(m_SceneOptionStage);
    if (m_Physics)
        m_Physics->Detach();
    // The scene containers go before the project container they hang from.
    app.Scenes().UnloadAll();
    app.Scenes().SetProjectContext(nullptr);
    app.Scenes().SetContent(nullptr);
    if (m_Project)
        m_Project->Dispose();
    m_Project.reset();
    m_UiEvents.reset();
    m_Ui.reset();
    m_Input.reset();
    engine::assets::AssetRegistry::SetMain(nullptr);
    ShortAccess::Reset();
    Localization::Reset();
    m_Assets.reset();
    // Preferences written without a save of their own (the handheld layout, keys deleted at quit) last too.
    if (engine::PreferenceStore::Main().IsDirty())
        engine::PreferenceStore::Main().Save();
}

} // namespace durnhold
