#include "game/DurnholdGame.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Random.h"
#include "engine/input/InputRuntime.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/DataFolder.h"
#include "game/GameAssetTypes.h"
#include "game/core/log/Log.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/session/SessionEntitiesRegisterHandler.h"
#include "game/core/settings/SettingsContainer.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/settings/VersionSettings.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/input/actions/PlayerInput.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"

namespace durnhold {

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

    auto& settings = m_Assets->LoadOrDefault<SettingsContainer>(SettingsContainerPath);
    TimeSettings* timeSettings = settings.TimeSettingsAsset;
    if (!timeSettings) {
        Log::e(std::string(SettingsContainerPath) + ": field 'TimeSettings': missing, the default day length is used");
        timeSettings = &m_Assets->LoadOrDefault<TimeSettings>("Settings/DefaultTimeSettings");
    }

    m_Physics = std::make_unique<engine::PhysicsWorld>();
    m_Physics->AttachTo(app);

    m_Project = std::make_unique<engine::di::Container>("Project");
    m_Project->Bind<engine::SceneManager>().FromExisting(&app.Scenes());
    m_Project->Bind<engine::PhysicsWorld>().FromExisting(m_Physics.get());
    m_Project->Bind<TimeSettings>().FromExisting(timeSettings).CopyIntoDirectSubContainers();
    m_Project->Bind<TimeEntity>().As<ISessionEntity>().FromNew<TimeSettings&, engine::SceneManager*>();
    m_Project->Bind<SessionEntitiesInitable>().FromNew<TimeEntity&>();
    m_Project->Bind<SessionEntitiesRegisterHandler>()
        .FromNew<std::vector<ISessionEntity*>, SessionEntitiesInitable&>()
        .MoveIntoDirectSubContainers();

    // Input: the devices and the input script feed the input system at the start of every frame; the
    // gameplay dispatcher and the navigation service each build their own copy of the actions.
    m_Input = std::make_unique<engine::input::InputRuntime>(app);
    PlayerInput::LoadAssetText(m_Assets->ContentRoot());
    m_Project->Bind<PlayerInputSystemHandler>()
        .As<IMovementInput>()
        .As<engine::di::ITickable>()
        .As<ITakingInput>()
        .As<ITurretInput>()
        .As<IStoreInput>()
        .As<ISpiderInput>()
        .As<IShopAbilityInput>()
        .As<IAimInput>()
        .As<IRelicInput>()
        .As<IConstructionInput>()
        .FromMethod([](engine::di::Container& c) {
            auto handler = std::make_shared<PlayerInputSystemHandler>();
            handler->Inject(c.Resolve<TimeEntity>());
            return handler;
        });
    m_Project->Bind<NavigationInputSystemHandler>().As<INavigationInput>().As<engine::di::ITickable>().As<IInteractInput>();

    m_Project->Initialize();
    m_TickStage = app.AddStage(engine::FrameStage::Tick, [this] {
        m_Project->Tick();
        if (m_SceneContainer)
            m_SceneContainer->Tick();
    });

    if (const VersionSettings* version = ShortAccess::Version())
        Log::i("Durnhold " + version->FullVersion());

    // The menu scene: its container sees only the clock, so no run comes up.
    engine::Scene& menu = app.Scenes().CreateScene("Menu", 1);
    m_SceneContainer = std::make_unique<engine::di::Container>("Menu", m_Project.get());
    menu.SetContext(m_SceneContainer.get());
    m_SceneContainer->Initialize();
}

void DurnholdGame::Shutdown(engine::Application& app)
{
    // Routines and tasks unwind while the services they use still exist.
    engine::async::Scheduler::Main().StopAll();
    engine::async::Scheduler::Main().Detach();
    app.RemoveStage(m_TickStage);
    if (m_Physics)
        m_Physics->Detach();
    if (m_SceneContainer)
        m_SceneContainer->Dispose();
    m_SceneContainer.reset();
    if (m_Project)
        m_Project->Dispose();
    m_Project.reset();
    m_Input.reset();
    engine::assets::AssetRegistry::SetMain(nullptr);
    ShortAccess::Reset();
    m_Assets.reset();
}

} // namespace durnhold
