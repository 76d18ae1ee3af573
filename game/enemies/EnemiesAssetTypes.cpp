/*
 * Hands the enemy module's concrete types to two different registries. Asset types, which cover
 * descriptions, behaviour steps, targets and wave scripts, go to the AssetRegistry passed in,
 * while view components and triggers go to the shared ComponentRegistry::Main(). The public
 * function runs straight through without branches, and a small template helper covers the
 * executors, which need one registration per value type. Nothing is stored here, so the whole
 * effect lies in the two registries.
 */
#include "game/enemies/EnemiesAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h" // complete: the wave trigger is injected with it
#include "game/enemies/SimpleAttackCollider.h"
#include "game/enemies/abilities/AnimationChangeAbility.h"
#include "game/enemies/abilities/AttackContactAbility.h"
#include "game/enemies/abilities/CreateRandomEnemyAbility.h"
#include "game/enemies/abilities/CycleAbility.h"
#include "game/enemies/abilities/DestroySelfAbility.h"
#include "game/enemies/abilities/KamikazeDestroyAbility.h"
#include "game/enemies/abilities/LandingUnitAbility.h"
#include "game/enemies/abilities/MoveUnitToWaypointAbility.h"
#include "game/enemies/abilities/MovingToParentWaypoint.h"
#include "game/enemies/abilities/MovingToWaypointAbility.h"
#include "game/enemies/abilities/MovingToWaypointOrCollisionAbility.h"
#include "game/enemies/abilities/ProjectileAbility.h"
#include "game/enemies/abilities/WaitingUnitAbility.h"
#include "game/enemies/ai/AiBehaviour.h"
#include "game/enemies/boss/BossAttackTentacleView.h"
#include "game/enemies/boss/BossEndWaves.h"
#include "game/enemies/ending/EndGameCutscrene.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h" // complete: components are injected with it
#include "game/core/time/TimeEntity.h"
#include "game/enemies/boss/BossEntity.h"
#include "game/enemies/boss/IBossSpider.h"
#include "game/hero/PlayerEntity.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/enemies/health/HealthChangedAnimationView.h"
#include "game/enemies/boss/BossDescription.h"
#include "game/enemies/boss/BossGunView.h"
#include "game/enemies/boss/BossHealthView.h"
#include "game/enemies/boss/PartHealthUnitView.h"
#include "game/enemies/boss/TimerView.h"
#include "game/enemies/conditions/CheckConditionExecutor.h"
#include "game/enemies/conditions/CollisionTarget.h"
#include "game/enemies/conditions/TimeTarget.h"
#include "game/enemies/conditions/WaypointPositionTarget.h"
#include "game/enemies/conditions/WhileConditionExecutor.h"
#include "game/enemies/descriptions/AbilityValue.h"
#include "game/enemies/waves/AtPoint.h"
#include "game/enemies/waves/EnemyWaveSettings.h"
#include "game/enemies/waves/WaveActions.h"
#include "game/enemies/waves/WaveSetting.h"
#include "game/enemies/waves/WaveTrigger.h"
#include "game/enemies/waves/ScrapWaveTrigger.h"
#include "game/wall/scrap/ScrapProvider.h" // complete: the relic wave is injected with it
#include "game/enemies/descriptions/AttackUnitAbilityDescription.h"
#include "game/enemies/descriptions/CreateEnemyUnitAbilityDescription.h"
#include "game/enemies/descriptions/KamikazeUnitAbilityDescription.h"
#include "game/enemies/descriptions/MoveToWaypointAbilityDescriptionData.h"
#include "game/enemies/descriptions/MoveToWaypointAbilityWithSpeedDescriptionData.h"
#include "game/enemies/descriptions/ProjectileAttackUnitAbilityDescription.h"
#include "game/enemies/descriptions/WaitingAbilityDescription.h"

namespace durnhold {
namespace {
// Each instantiation is a class of its own: WhileConditionExecutor<float> and
// WhileConditionExecutor<engine::Vec2> are unrelated types, and registering one says nothing about
// the other. Registering both executor kinds in one place keeps them in step, so a value type
// cannot end up with the while form but not the check form.
template <class T>
void RegisterExecutors(engine::assets::AssetRegistry& registry)
{
    registry.RegisterType<WhileConditionExecutor<T>>();
    registry.RegisterType<CheckConditionExecutor<T>>();
}
} // namespace

// A new asset type or component of this module needs its own line here, in the registry that fits
// its kind. The component calls do not use the registry argument, so a second call with another
// AssetRegistry would still register the components with the same Main() again.
void RegisterEnemiesAssetTypes(engine::assets::AssetRegistry& registry)
{
    registry.RegisterType<EnemyDescription>();
    registry.RegisterType<AiBehaviour>();
    // Six value types with two executors each make twelve registrations. A step that hands over a
    // new value type needs another call in this group.
    RegisterExecutors<float>(registry);
    RegisterExecutors<engine::Vec2>(registry);
    RegisterExecutors<PointAndSpeed>(registry);
    RegisterExecutors<engine::LayerMask>(registry);
    // Vec3 is listed beside Vec2 because template arguments must match exactly; a conversion
    // between the two vector types would not make one executor serve for the other.
    RegisterExecutors<engine::Vec3>(registry);
    // The value type here is the pointer, so what is handed over is a reference to the enemy
    // kind's asset and not a copy of it. That matters because a kind is identified by its asset.
    RegisterExecutors<EnemyDescription*>(registry);
    // The targets are plain classes and not templates, so one registration each is enough,
    // whatever value types the executors use.
    registry.RegisterType<TimeTarget>();
    registry.RegisterType<WaypointPositionTarget>();
    registry.RegisterType<CollisionTarget>();
    // The leaf step descriptions.
    registry.RegisterType<AttackUnitAbilityDescription>();
    registry.RegisterType<CreateEnemyUnitAbilityDescription>();
    registry.RegisterType<KamikazeUnitAbilityDescription>();
    registry.RegisterType<MoveToWaypointAbilityDescriptionData>();
    registry.RegisterType<MoveToWaypointAbilityWithSpeedDescriptionData>();
    registry.RegisterType<ProjectileAttackUnitAbilityDescription>();
    registry.RegisterType<WaitingAbilityDescription>();
    // The behaviour steps.
    registry.RegisterType<AnimationChangeAbility>();
    registry.RegisterType<AttackContactAbility>();
    registry.RegisterType<CreateRandomEnemyAbility>();
    registry.RegisterType<CycleAbility>();
    registry.RegisterType<DestroySelfAbility>();
    registry.RegisterType<KamikazeDestroyAbility>();
    registry.RegisterType<LandingUnitAbility>();
    registry.RegisterType<MovingToParentWaypoint>();
    registry.RegisterType<MovingToWaypointAbility>();
    registry.RegisterType<MovingToWaypointOrCollisionAbility>();
    registry.RegisterType<ProjectileAbility>();
    registry.RegisterType<WaitingUnitAbility>();
    registry.RegisterType<MoveUnitToWaypointAbility>();
    // Night waves and their scripts.
    registry.RegisterType<EnemyWaveSettings>();
    registry.RegisterType<WaveSetting>();
    registry.RegisterType<waves::SpawnEnemy>();
    registry.RegisterType<waves::Wait>();
    registry.RegisterType<waves::And>();
    registry.RegisterType<waves::Or>();
    registry.RegisterType<waves::OrSettings>();
    registry.RegisterType<waves::AtPoint>();
    // Components switch to the other registry from here on, although these two stand among the
    // wave assets. Passing them to the asset registry instead would leave Main() without them.
    engine::templates::ComponentRegistry::Main().Register<SimpleAttackCollider>();
    engine::templates::ComponentRegistry::Main().Register<WaveTrigger>();
    // The boss.
    registry.RegisterType<BossDescription>();
    // The boss's description above is asset data, while the views that follow are components, so
    // the group is split over both registries.
    engine::templates::ComponentRegistry::Main().Register<BossAttackTentacleView>();
    engine::templates::ComponentRegistry::Main().Register<BossGunView>();
    engine::templates::ComponentRegistry::Main().Register<BossHealthView>();
    engine::templates::ComponentRegistry::Main().Register<PartHealthUnitView>();
    engine::templates::ComponentRegistry::Main().Register<TimerView>();
    engine::templates::ComponentRegistry::Main().Register<BossEndWaves>();
    // The last three are not taken from the boss headers but from those for waves, the ending and
    // health. They stand here because they are components as well.
    engine::templates::ComponentRegistry::Main().Register<ScrapWaveTrigger>();
    engine::templates::ComponentRegistry::Main().Register<EndGameCutscrene>();
    engine::templates::ComponentRegistry::Main().Register<HealthChangedAnimationView>();
}

} // namespace durnhold
