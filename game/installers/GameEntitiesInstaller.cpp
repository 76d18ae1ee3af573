#include "game/installers/GameEntitiesInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "game/abilities/drill/UnitDrillingEntity.h"
#include "game/abilities/gadgets/BombAbility.h"
#include "game/abilities/gadgets/DocStationAbility.h"
#include "game/abilities/gadgets/SeismicGeneratorAbility.h"
#include "game/abilities/hoover/HooverItem.h"
#include "game/abilities/hoover/ResourceHooverEntity.h"
#include "game/abilities/replicators/ReplicatorsAbility.h"
#include "game/abilities/salute/CascadingSaluteEntity.h"
#include "game/abilities/drones/DronesAbility.h"
#include "game/abilities/minefield/MinefieldEntity.h"
#include "game/abilities/dash/HeroDashEntity.h"
#include "game/abilities/radar/ResourceRadarEntity.h"
#include "game/abilities/wallet/PlayerDraggingWalletEntity.h"
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/abilities/shop/SeismicGeneratorShopAbility.h"
#include "game/abilities/shop/TeslaCoilAbility.h"
#include "game/core/camera/CameraEntity.h"
#include "game/enemies/boss/BossEntity.h"
#include "game/enemies/boss/BossSpider.h"
#include "game/core/difficulty/DifficultyContainer.h"
#include "game/enemies/FoeEntity.h"
#include "game/installers/FoeWaveNotifier.h"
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
#include "game/core/weather/WeatherEntity.h"
#include "game/input/cursor/CursorEntity.h"
#include "game/input/cursor/CursorSettings.h"
#include "game/input/interfaces/IAimInput.h"
#include "game/input/interfaces/IMovementInput.h"
#include "game/input/interfaces/ISpiderInput.h"
#include "game/screens/talents/TalentInjectUI.h"
#include "game/spider/relics/RelicGrants.h"
#include "game/spider/machine/SpiderDescription.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/spider/turrets/TurretEntity.h"
#include "game/spider/turrets/TurretSettings.h"
#include "game/input/interfaces/ITurretInput.h"
#include "game/wall/blockers/DungeonEntranceBlockerEntity.h"
#include "game/wall/blockers/DungeonEntranceBlockerSetting.h"
#include "game/wall/ISpiderEntity.h"
#include "game/wall/scrap/DraggingStorage.h"
#include "game/wall/loot/LootPickHook.h"
#include "game/wall/scrap/ScrapProvider.h"
#include "game/wall/world/IPlayerEntity.h"
#include "game/wall/weather/WallWeather.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/debug/GizmosRender.h"
#include "game/worldgen/settings/WorldDescription.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/tutorial/TutorialGame.h"
#include "game/tutorial/TutorialSettings.h"

namespace durnhold {

PlayerAbilityTable GameEntitiesInstaller::HeroAbilities()
{
    PlayerAbilityTable table;
    table.Set<UnitDrillingEntity>(PlayerAbilitySlot::UnitDrillingEntity);
    table.Set<PlayerDraggingWalletEntity>(PlayerAbilitySlot::PlayerDraggingWalletEntity);
    table.Set<ResourceHooverEntity>(PlayerAbilitySlot::ResourceHooverEntity);
    table.Set<SeismicGeneratorShopAbility>(PlayerAbilitySlot::SeismicGeneratorShopAbility);
    table.Set<TeslaCoilAbility>(PlayerAbilitySlot::TeslaCoilAbility);
    table.Set<CascadingSaluteEntity>(PlayerAbilitySlot::CascadingSaluteEntity);
    table.Set<DronesAbility>(PlayerAbilitySlot::DronesAbility);
    table.Set<MinefieldEntity>(PlayerAbilitySlot::MinefieldEntity);
    table.Set<HeroDashEntity>(PlayerAbilitySlot::HeroDashEntity);
    table.Set<ResourceRadarEntity>(PlayerAbilitySlot::ResourceRadarEntity);
    table.Set<BombAbility>(PlayerAbilitySlot::BombAbility);
    table.Set<DocStationAbility>(PlayerAbilitySlot::DocStationAbility);
    table.Set<SeismicGeneratorAbility>(PlayerAbilitySlot::SeismicGeneratorAbility);
    table.Set<ReplicatorsAbility>(PlayerAbilitySlot::ReplicatorsAbility);
    return table;
}

// The camera service and the aim cursor that reads its camera, in their place among the run services (after the
// clock, before the hero). The cursor draws in this scene whichever scene is active while the run comes up.
void GameEntitiesInstaller::BindCamera(engine::di::Container& container, engine::Scene* scene)
{
    using engine::di::Container;
    container.Bind<CameraEntity>().As<ISessionEntity>();
    container.Bind<CursorEntity>().As<ISessionEntity>().FromMethod([scene](Container& c) {
        return std::make_shared<CursorEntity>(c.Resolve<CameraEntity>(), c.Resolve<CursorSettings>(), c.Resolve<TimeEntity>(),
                                              c.Resolve<IAimInput>(), scene);
    });
}

void GameEntitiesInstaller::InstallBindings(engine::di::Container& container, engine::Scene* scene)
{
    using engine::di::Container;
    // The HUD's talent service comes first among the run services, so every HUD element made with the scene
    // can register with it.
    container.Bind<TalentInjectUI>().As<ISessionEntity>().As<ITalentContainer>();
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
    container.Bind<TalentInjector>().FromNew<TalentTreeDescription&>();
    container.Bind<AbilityRegisterHandler>()
        .FromNew<std::vector<ITalentContainer*>, TalentInjector&>()
        .CopyIntoDirectSubContainers();
    // The turrets mount on the machine once it is made; the machine switches their control.
    container.Bind<TurretEntity>()
        .As<ISessionEntity>()
        .As<ITalentContainer>()
        .FromMethod([scene](Container& c) {
            return std::make_shared<TurretEntity>(c.Resolve<PlayerEntity>(), c.Resolve<ITurretInput>(), c.Resolve<TurretSettings>(),
                                                  c.Resolve<CursorEntity>(), c.Resolve<TimeEntity>(), c.Resolve<TalentInjector>(), scene);
        });
    // The Spider service makes its machine when the wall has built its starting tier, and reports ready once
    // the machine's first undock has ended: the run comes up only then.
    container.Bind<SpiderEntity>()
        .As<ISessionEntity>()
        .As<ISpiderEntity>()
        .As<IWeatherSpider>()
        .As<ISpiderStatusSource>()
        .As<ISpiderTouchState>()
        .As<ISpiderCameraTarget>()
        .As<ISpiderMachine>()
        .As<ITalentContainer>()
        .FromNew<ISpiderInput&, TimeEntity&, WorldEntity&, CursorEntity&, PlayerEntity&, TurretEntity&, SpiderDescription&,
                  PlayerDescription&, ProfileEntityContainer&>();
    // The enemy roster after the Spider service: when the wall is created the machine is made first, so the
    // roster finds the waypoints and spawn points it carries.
    container.Bind<FoeEntity>()
        .As<ISessionEntity>()
        .As<ICoreFoe>()
        .FromNew<DifficultyContainer&, WorldEntity&, TimeEntity&, InjectedCreatingPrefabsFactory&, PlayerEntity&,
                 ProfileEntityContainer&>();
    // The Spider's camera hears the roster's waves through the notice the floors below it know.
    container.Bind<FoeWaveNotifier>().As<IWaveNotifier>().FromNew<FoeEntity&>();
    // What is handed in at the machine is announced through the scrap provider, after the Spider and the enemy
    // roster among the run services; the wallet it feeds.
    container.Bind<ScrapProvider>().As<ISessionEntity>();
    container.Bind<PlayerWalletEntity>();
    // The weather sees the world's wall; the Spider hears of rain and snow.
    container.Bind<WallWeather>().As<IWeatherWall>().FromNew<WorldEntity&>();
    container.Bind<WeatherEntity>()
        .As<ISessionEntity>()
        .FromNew<WeatherSetting&, IPlayerCameraTarget*, IWeatherWall*, IWeatherSpider*>();
    // The Spider service, once the run has one, tells it of every docking.
    container.Bind<DungeonEntranceBlockerEntity>()
        .As<ISessionEntity>()
        .FromNew<DungeonEntranceBlockerSetting&, ISpiderEntity*, WorldEntity&>();
    // The items dragged on links (none yet).
    container.Bind<DraggingStorage>();
    // What the relic window grants through the talents and the turrets.
    container.Bind<RelicGrants>().As<IRelicGrants>().FromMethod(
        [](Container& c) { return std::make_shared<RelicGrants>(c.Resolve<TalentInjector>(), &c.Resolve<TurretEntity>()); });
    // The wall hears of wow loot the vacuum takes through the loot view's vacuum handle.
    LootPickHook::SetVacuumFinder([](engine::SceneObject& view) -> engine::Event<>* {
        HooverItem* handle = view.GetComponentInChildren<HooverItem>(/*includeInactive*/ true);
        return handle ? &handle->OnPicked : nullptr;
    });
    // The boss fight: the Spider as the boss sees it, then the boss service, which the Spider's camera state
    // asks whether a phase runs.
    container.Bind<BossSpider>().As<IBossSpider>().FromNew<SpiderEntity&>();
    container.Bind<BossEntity>()
        .As<ISessionEntity>()
        .As<IBossSpawnNotifier>()
        .As<ICoreBoss>()
        .FromNew<IBossSpider&, InjectedCreatingPrefabsFactory&, FoeEntity&, CameraEntity*, DifficultyContainer*, TimeEntity*,
                 ProfileEntityContainer*, PlayerEntity*>();
    // The tutorial runner, made at once with the scene; the container's disposal cleans it up before the run
    // services it reaches go.
    container.Bind<TutorialGame>()
        .NonLazy()
        .FromNew<TutorialSettings&, TimeEntity&, InjectedCreatingPrefabsFactory&, PlayerInputSystemHandler&, SpiderEntity&,
                 PlayerWalletEntity&, ProfileEntityContainer&, PlayerEntity&, FoeEntity&, LoadSceneEntity&, TurretEntity&, WorldEntity&,
                 DraggingStorage&>();
}

} // namespace durnhold
