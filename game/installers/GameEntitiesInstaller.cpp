#include "game/installers/GameEntitiesInstaller.h"

#include <memory>

#include "engine/assets/AssetRegistry.h"
#include "engine/di/Container.h"
#include "game/core/camera/CameraEntity.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/AbilityRegisterHandler.h"
#include "game/hero/PlayerAbilityTable.h"
#include "game/hero/PlayerDescription.h"
#include "game/hero/PlayerEntity.h"
#include "game/hero/PlayerFactory.h"
#include "game/hero/talents/ITalentContainer.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/hero/talents/TalentTreeDescription.h"
#include "game/core/time/TimeEntity.h"
#include "game/input/cursor/CursorEntity.h"
#include "game/input/cursor/CursorSettings.h"
#include "game/input/interfaces/IAimInput.h"
#include "game/input/interfaces/IMovementInput.h"
#include "game/installers/SettingsContainer.h"
#include "game/wall/blockers/DungeonEntranceBlockerEntity.h"
#include "game/wall/blockers/DungeonEntranceBlockerSetting.h"
#include "game/wall/ISpiderEntity.h"
#include "game/wall/world/IPlayerEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/debug/GizmosRender.h"
#include "game/worldgen/settings/WorldDescription.h"

namespace durnhold {
namespace {
// The member, or (with one line naming the file and field) an empty one for the process: the run comes up
// without what it describes instead of not at all.
template <class T>
T& Member(const SettingsContainer* settings, T* SettingsContainer::*member, const char* field, const char* without)
{
    if (settings && settings->*member)
        return *(settings->*member);
    Log::e((settings ? settings->AssetPath() + ": field '" + field + "'" : std::string("GameEntitiesInstaller: field 'Settings'"))
           + ": missing, " + without);
    static T empty; // no registry holds it
    return empty;
}
} // namespace

PlayerAbilityTable GameEntitiesInstaller::HeroAbilities() { return {}; }

// The camera service and the aim cursor that reads its camera, in their place among the run services (after the
// clock, before the hero). The cursor draws in this scene whichever scene is active while the run comes up.
void GameEntitiesInstaller::BindCamera(engine::di::Container& container, engine::Scene* scene)
{
    using engine::di::Container;
    container.Bind<CursorSettings>().FromExisting(
        &Member(Settings, &SettingsContainer::CursorSettings, "CursorSettings", "the cursor has no look"));
    container.Bind<CameraEntity>().As<ISessionEntity>();
    container.Bind<CursorEntity>().As<ISessionEntity>().FromMethod([scene](Container& c) {
        return std::make_shared<CursorEntity>(c.Resolve<CameraEntity>(), c.Resolve<CursorSettings>(), c.Resolve<TimeEntity>(),
                                              c.Resolve<IAimInput>(), scene);
    });
}

void GameEntitiesInstaller::InstallBindings(engine::di::Container& container, engine::Scene* scene)
{
    using engine::di::Container;
    container.Bind<PlayerDescription>().FromExisting(
        &Member(Settings, &SettingsContainer::PlayerDescription, "PlayerDescription", "the run has no hero"));
    container.Bind<WorldDescription>().FromExisting(&Member(Settings, &SettingsContainer::World, "World", "the run has an empty wall"));
    container.Bind<TalentTreeDescription>().FromExisting(
        &Member(Settings, &SettingsContainer::TalentTreeDescription, "TalentTreeDescription", "the run has no talents"));
    container.Bind<DungeonEntranceBlockerSetting>().FromExisting(&Member(
        Settings, &SettingsContainer::DungeonEntranceBlockerSetting, "DungeonEntranceBlockerSetting", "the cave entrances get no blockers"));
    if (scene)
        container.Bind<GizmosRender>().FromComponentInHierarchy(*scene);

    BindCamera(container, scene);

    container.Bind<InjectedCreatingPrefabsFactory>();
    container.Bind<PlayerFactory>()
        .As<ISessionFactory<IUnitEntity, engine::Vec3>>()
        .FromNew<PlayerDescription&, InjectedCreatingPrefabsFactory&>();
    container.Bind<PlayerAbilityTable>().FromMethod([](Container&) { return std::make_shared<PlayerAbilityTable>(HeroAbilities()); });
    container.Bind<PlayerEntity>()
        .As<ISessionEntity>()
        .As<IPlayerCameraTarget>()
        .As<IPlayerMovementSubscription>()
        .As<IPlayerEntity>()
        .FromNew<ISessionFactory<IUnitEntity, engine::Vec3>&, IMovementInput&, InjectedCreatingPrefabsFactory&, PlayerAbilityTable&>();
    container.Bind<WorldEntity>()
        .As<ISessionEntity>()
        .FromNew<WorldDescription&, GizmosRender*, IPlayerEntity&, InjectedCreatingPrefabsFactory&, ProfileEntityContainer&>();
    // The Spider service, once the run has one, tells it of every docking.
    container.Bind<DungeonEntranceBlockerEntity>()
        .As<ISessionEntity>()
        .FromNew<DungeonEntranceBlockerSetting&, ISpiderEntity*, WorldEntity&>();
    container.Bind<TalentInjector>().FromNew<TalentTreeDescription&>();
    container.Bind<AbilityRegisterHandler>()
        .FromNew<std::vector<ITalentContainer*>, TalentInjector&>()
        .CopyIntoDirectSubContainers();
}

} // namespace durnhold
