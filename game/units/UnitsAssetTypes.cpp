/*
 * Makes the unit types known to the engine through two registries. The data types go to the asset
 * registry passed in, while the components go to the registry that ComponentRegistry::Main()
 * returns, so the argument has no part in where they land.
 */
#include "game/units/health/HealthBarView.h"
#include "game/units/health/TriggerAnimationView.h"
#include "game/units/UnitsAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/units/UnitDescription.h"
#include "game/units/UnitView.h"
#include "game/units/UnitViewCollider.h"
#include "game/units/XScaleMoveView.h"
#include "game/units/points/EnemySpawnPoint.h"
#include "game/units/points/SpawnPointsHolder.h"
#include "game/units/points/Waypoint.h"
#include "game/units/points/WaypointData.h"
#include "game/units/points/WaypointsHolder.h"

namespace durnhold {

void RegisterUnitsAssetTypes(engine::assets::AssetRegistry& registry)
{
    registry.RegisterType<UnitDescription>();
    registry.RegisterType<WaypointData>();
    auto& components = engine::templates::ComponentRegistry::Main();
    components.Register<Waypoint>();
    components.Register<HealthBarView>();
    components.Register<TriggerAnimationView>();
    components.Register<EnemySpawnPoint>();
    // PointsHolder is a template base without a description of its own, so the concrete holder is
    // what gets registered.
    components.Register<SpawnPointsHolder>();
    components.Register<WaypointsHolder>();
    components.Register<XScaleMoveView>();
    components.Register<UnitView>();
    components.Register<UnitViewCollider>();
}

} // namespace durnhold
