#include "game/DurnholdGame.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Random.h"
#include "engine/input/InputRuntime.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/camera/ForceCameraRatio.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ProjectContext.h"
#include "engine/scene/SceneBuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "game/GameAssetTypes.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/audio/GameAudioSettings.h"
#include "game/core/log/Log.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/settings/VersionSettings.h"
#include "game/input/actions/PlayerInput.h"
#include "game/porting/sdk/PortingStartup.h"

namespace durnhold {
namespace {
// Until the menu's drawing is in its scene file, the menu shows a camera over a few placeholder sprites, so a
// headless screenshot shows what the camera sees, drawn in sorting order.
void BuildMenuDrawingDemo(engine::Scene& scene, engine::assets::AssetRegistry& assets)
{
    engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetPosition({0.0f, 2.5f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.IsMain = true;
    camera.SetOrthographicSize(5.0f);
    camera.BackgroundColor = {0.05f, 0.06f, 0.12f, 1.0f};
    cameraObject.AddComponent<ForceCameraAspect>();

    const auto sprite = [&](const char* name, const char* path, engine::Vec2 at, const char* layer, int order, engine::Vec2 scale = {1, 1}) -> engine::SpriteRenderer& {
        engine::SceneObject& o = scene.CreateObject(name);
        o.SetPosition(at);
        o.SetLocalScale(scale);
        auto& r = o.AddComponent<engine::SpriteRenderer>(assets.Load<engine::Sprite>(path));
        r.SetSortingLayerName(layer);
        r.SetSortingOrder(order);
        return r;
    };
    // Made front to back on purpose: the sorting layers and orders, not the creation order, decide.
    sprite("Hero", "Sprites/Hero", {1.2f, -1.0f}, "Units", 1, {1.5f, 1.5f});
    sprite("Spider", "Sprites/Spider", {0.0f, -1.0f}, "Units", 0, {2.0f, 2.0f});
    auto& sign = sprite("Sign", "Sprites/Panel", {0.0f, 6.0f}, "Foreground", 0);
    sign.SetDrawMode(engine::SpriteDrawMode::Sliced);
    sign.SetSize({6.0f, 1.0f});
    sprite("Rock", "Sprites/Rock", {-4.0f, -1.0f}, "Default", 0, {1.5f, 1.5f});
    for (int i = -5; i <= 5; ++i)
        sprite("Wall", "Sprites/Wall", {static_cast<float>(i) * 2.0f, -2.0f}, "Wall", 0, {2.0f, 2.0f});
    sprite("Sky", "Sprites/Sky", {0.0f, 2.5f}, "Background", 0, {5.0f, 1.0f});

    engine::SceneObject& sparkles = scene.CreateObject("Sparkles");
    sparkles.SetPosition({-4.0f, 0.2f});
    engine::ParticleSystemSettings fx;
    fx.Looping = true;
    fx.PlayOnAwake = true;
    fx.EmissionRate = 30.0f;
    fx.StartSpeed = 1.5f;
    fx.Spread = 90.0f;
    fx.StartColor = {0.4f, 1.0f, 0.6f, 1.0f};
    fx.EndColor = {0.4f, 1.0f, 0.6f, 0.0f};
    auto& ps = sparkles.AddComponent<engine::ParticleSystem>(fx);
    ps.SetSortingLayerName("Effects");
}
} // namespace

DurnholdGame::DurnholdGame() = default;
DurnholdGame::~DurnholdGame() = default;

void DurnholdGame::Boot(engine::Application& app)
{
    if (app.Options().seed)
        engine::Random::SetProcessSeed(*app.Options().seed);
    engine::async::Scheduler::Main().Attach(app);

    m_Assets = std::make_unique<engine::assets::AssetRegistry>(app.Options().contentDir);
    RegisterGameAssetTypes(*m_Assets);
    engine::assets::AssetRegistry::SetMain(m_Assets.get());
    ShortAccess::Reset();

    m_Physics = std::make_unique<engine::PhysicsWorld>();
    m_Physics->AttachTo(app);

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

    engine::SortingLayers::Set({"Background", "Default", "Wall", "Units", "Effects", "Foreground"});
    m_Renderer = std::make_unique<engine::RenderSystem>();
    m_DrawStage = app.AddStage(engine::FrameStage::Draw, [this, &app] { m_Renderer->Draw(app.Render()); });
    // Every load of the menu gets the drawing demo again, the first one included.
    m_MenuDemo = app.Scenes().OnSceneLoaded.Add([this](engine::Scene& scene) {
        if (scene.Name() == StartSceneFallback)
            BuildMenuDrawingDemo(scene, *m_Assets);
    });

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
    app.Scenes().OnSceneLoaded.Remove(m_MenuDemo);
    if (m_Physics)
        m_Physics->Detach();
    // The scene containers go before the project container they hang from.
    app.Scenes().UnloadAll();
    app.Scenes().SetProjectContext(nullptr);
    app.Scenes().SetContent(nullptr);
    if (m_Project)
        m_Project->Dispose();
    m_Project.reset();
    m_Input.reset();
    engine::assets::AssetRegistry::SetMain(nullptr);
    ShortAccess::Reset();
    m_Assets.reset();
    // Preferences written without a save of their own (the handheld layout, keys deleted at quit) last too.
    if (engine::PreferenceStore::Main().IsDirty())
        engine::PreferenceStore::Main().Save();
}

} // namespace durnhold
