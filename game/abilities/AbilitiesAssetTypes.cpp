/*
 * Makes the hero's abilities known to the data loading, in two separate places. Description
 * classes, the designers' settings, go into the asset registry passed in; components that sit on
 * scene objects go into the process-wide ComponentRegistry. An ability with both kinds needs both
 * calls, since neither stands in for the other. Run-time services such as HeroDashEntity are
 * neither, and so do not appear here.
 */
#include "game/abilities/AbilitiesAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/abilities/drill/DrillDescription.h"
#include "game/abilities/gadgets/BombDescription.h"
#include "game/abilities/gadgets/BombView.h"
#include "game/abilities/gadgets/DocStation.h"
#include "game/abilities/gadgets/DocStationDescription.h"
#include "game/abilities/gadgets/SeismicGenerator.h"
#include "game/abilities/gadgets/SeismicGeneratorDescription.h"
#include "game/abilities/drill/DrillGun.h"
#include "game/abilities/hoover/HooverGunMenu.h"
#include "game/abilities/hoover/HooverItem.h"
#include "game/abilities/hoover/ResourceHooverDescription.h"
#include "game/abilities/hoover/ResourceHooverUI.h"
#include "game/abilities/replicators/CombineReplicatorDescription.h"
#include "game/abilities/replicators/RepairReplicatorDescription.h"
#include "game/abilities/replicators/ReplicatorAbilityDescription.h"
#include "game/abilities/replicators/ReplicatorsRuin.h"
#include "game/abilities/replicators/TurretReplicator.h"
#include "game/abilities/replicators/TurretReplicatorDescription.h"
#include "game/abilities/salute/CascadingSaluteDescription.h"
#include "game/abilities/drones/Drone.h"
#include "game/abilities/drones/DronesDescription.h"
#include "game/abilities/drones/DronesWaypoints.h"
#include "game/abilities/minefield/Mine.h"
#include "game/abilities/minefield/MinefieldDescription.h"
#include "game/abilities/dash/HeroDashDescription.h"
#include "game/abilities/dash/HeroDashUI.h"
#include "game/abilities/radar/ResourceRadarDescription.h"
#include "game/abilities/radar/ResourceRadarWave.h"
#include "game/abilities/wallet/BeautyPickupUI.h"
#include "game/abilities/wallet/PlayerWalletDescription.h"

namespace durnhold {

void RegisterAbilitiesAssetTypes(engine::assets::AssetRegistry& registry)
{
    registry.RegisterType<DrillDescription>();
    registry.RegisterType<ResourceHooverDescription>();
    registry.RegisterType<PlayerWalletDescription>();
    registry.RegisterType<CascadingSaluteDescription>();
    registry.RegisterType<DronesDescription>();
    registry.RegisterType<MinefieldDescription>();
    // The dash shows how the halves meet: this description's PrefabUI names a template, and
    // HeroDashEntity::Unlock instantiates it expecting a HeroDashUI, the component registered
    // further down.
    registry.RegisterType<HeroDashDescription>();
    registry.RegisterType<ResourceRadarDescription>();
    // Shared by the whole process, unlike the registry argument: calling this function for another
    // asset registry would reach the same component registry again.
    auto& components = engine::templates::ComponentRegistry::Main();
    components.Register<DrillGun>();
    components.Register<HooverItem>();
    components.Register<ResourceHooverUI>();
    components.Register<BeautyPickupUI>();
    components.Register<HooverGunMenu>();
    components.Register<Drone>();
    components.Register<DronesWaypoints>();
    components.Register<Mine>();
    components.Register<HeroDashUI>();
    components.Register<ResourceRadarWave>();
    // From here on the two kinds alternate, each gadget's description followed by its component.
    // Keep the receiver in mind when adding a line: registry for settings, components for what a
    // scene object carries.
    registry.RegisterType<BombDescription>();
    components.Register<BombView>();
    registry.RegisterType<DocStationDescription>();
    components.Register<DocStation>();
    registry.RegisterType<SeismicGeneratorDescription>();
    components.Register<SeismicGenerator>();
    // The combine and repair replicators register a description alone, while the turret also has a
    // component.
    registry.RegisterType<ReplicatorAbilityDescription>();
    registry.RegisterType<CombineReplicatorDescription>();
    registry.RegisterType<RepairReplicatorDescription>();
    registry.RegisterType<TurretReplicatorDescription>();
    components.Register<TurretReplicator>();
    components.Register<ReplicatorsRuin>();
}

} // namespace durnhold
