#include "game/enemies/EnemiesAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/SimpleAttackCollider.h"
#include "game/enemies/ai/AiBehaviour.h"
#include "game/enemies/conditions/CheckConditionExecutor.h"
#include "game/enemies/conditions/CollisionTarget.h"
#include "game/enemies/conditions/TimeTarget.h"
#include "game/enemies/conditions/WaypointPositionTarget.h"
#include "game/enemies/conditions/WhileConditionExecutor.h"
#include "game/enemies/descriptions/AbilityValue.h"

namespace durnhold {
namespace {
template <class T>
void RegisterExecutors(engine::assets::AssetRegistry& registry)
{
    registry.RegisterType<WhileConditionExecutor<T>>();
    registry.RegisterType<CheckConditionExecutor<T>>();
}
} // namespace

void RegisterEnemiesAssetTypes(engine::assets::AssetRegistry& registry)
{
    registry.RegisterType<EnemyDescription>();
    registry.RegisterType<AiBehaviour>();
    RegisterExecutors<float>(registry);
    RegisterExecutors<engine::Vec2>(registry);
    RegisterExecutors<PointAndSpeed>(registry);
    RegisterExecutors<engine::LayerMask>(registry);
    RegisterExecutors<engine::Vec3>(registry);
    RegisterExecutors<EnemyDescription*>(registry);
    registry.RegisterType<TimeTarget>();
    registry.RegisterType<WaypointPositionTarget>();
    registry.RegisterType<CollisionTarget>();
    engine::templates::ComponentRegistry::Main().Register<SimpleAttackCollider>();
}

} // namespace durnhold
