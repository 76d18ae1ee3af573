/*
 * Enters the spider's types, from its body and attacks to dust, shop and turrets, in two
 * registries. Asset types go to the registry passed in, while components go to the process-wide
 * ComponentRegistry. The calls are grouped by feature, so the two registries alternate, and a
 * feature's data and its components stand close together.
 */
#include "game/spider/SpiderAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/spider/machine/AttachingCallbackBehaviour.h"
#include "game/spider/machine/HookView.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderCameraState.h"
#include "game/spider/machine/SpiderDamageView.h"
#include "game/spider/machine/SpiderDescription.h"
#include "game/spider/machine/SpiderDrillView.h"
#include "game/spider/attacks/actions/And.h"
#include "game/spider/attacks/actions/ThrowProjectile.h"
#include "game/spider/attacks/actions/ThrowProjectileAtAngle.h"
#include "game/spider/attacks/actions/ThrowBFGProjectile.h"
#include "game/spider/attacks/actions/ThrowBalisticProjectile.h"
#include "game/spider/attacks/actions/ThrowProjectileAtCircle.h"
#include "game/spider/attacks/actions/Explode.h"
#include "game/spider/attacks/actions/CastRay.h"
#include "game/spider/dust/DustAdditive.h"
#include "game/spider/dust/DustAdditiveHeroAnimation.h"
#include "game/spider/dust/DustCounter.h"
#include "game/spider/dust/DustDescription.h"
#include "game/spider/dust/DustMoving.h"
#include "game/spider/effects/FxExplosion.h"
#include "game/spider/projectiles/BFGProjectile.h"
#include "game/spider/projectiles/Detonator.h"
#include "game/spider/projectiles/Explosion.h"
#include "game/spider/projectiles/ExplosionDescription.h"
#include "game/spider/projectiles/Laser.h"
#include "game/spider/projectiles/LaserDescription.h"
#include "game/spider/projectiles/Projectile.h"
#include "game/spider/projectiles/ProjectileDescription.h"
#include "game/spider/shop/ShopAbilityRelic.h"
#include "game/spider/shop/ShopAbilityDescriptionPopup.h"
#include "game/spider/shop/ShopPoint.h"
#include "game/spider/shop/ShopRelicBehaviour.h"
#include "game/spider/shop/ShopRelicElement.h"
#include "game/spider/shop/ShopStarter.h"
#include "game/spider/turrets/BalisticTrajectoryPainter.h"
#include "game/spider/turrets/BomberDescription.h"
#include "game/spider/turrets/ClusterGrenadeLauncherDescription.h"
#include "game/spider/turrets/RailgunDescription.h"
#include "game/spider/turrets/StakesThrowerDescription.h"
#include "game/spider/turrets/TurretBomber.h"
#include "game/spider/turrets/TurretClusterGrenadeLauncher.h"
#include "game/spider/turrets/TurretDescription.h"
#include "game/spider/turrets/TurretGun.h"
#include "game/spider/turrets/TurretPoint.h"
#include "game/spider/turrets/TurretRailgun.h"
#include "game/spider/turrets/TurretSettings.h"
#include "game/spider/turrets/TurretStakesThrower.h"

namespace durnhold {

void RegisterSpiderAssetTypes(engine::assets::AssetRegistry& r)
{
    // The shop's two relic types are assets; the components of the shop are registered further
    // down, after the dust.
    r.RegisterType<ShopAbilityRelic>();
    r.RegisterType<ShopRelicElement>();
    r.RegisterType<SpiderDescription>();
    // Taken once and used for every component below. Unlike r, it is not chosen by the caller, so
    // calling this function with another asset registry still fills the same component registry.
    auto& components = engine::templates::ComponentRegistry::Main();
    components.Register<Spider>();
    components.Register<SpiderDrillView>();
    components.Register<SpiderCameraState>();
    components.Register<SpiderDamageView>();
    components.Register<AttachingCallbackBehaviour>();
    components.Register<HookView>();
    // Projectile, laser and explosion each come as a pair: the description here as an asset, and
    // the component of the same base name further down.
    r.RegisterType<ProjectileDescription>();
    r.RegisterType<LaserDescription>();
    r.RegisterType<ExplosionDescription>();
    // The attack actions are assets, not components, so they go to r. They live in InputActions
    // and have to be named with that scope.
    r.RegisterType<InputActions::And>();
    r.RegisterType<InputActions::ThrowProjectile>();
    r.RegisterType<InputActions::ThrowProjectileAtAngle>();
    r.RegisterType<InputActions::ThrowBFGProjectile>();
    r.RegisterType<InputActions::ThrowBalisticProjectile>();
    r.RegisterType<InputActions::ThrowProjectileAtCircle>();
    r.RegisterType<InputActions::Explode>();
    r.RegisterType<InputActions::CastRay>();
    // Detonator and FxExplosion have no description of their own registered here, and neither has
    // BFGProjectile.
    components.Register<Projectile>();
    components.Register<BFGProjectile>();
    components.Register<Laser>();
    components.Register<Explosion>();
    components.Register<Detonator>();
    components.Register<FxExplosion>();
    // One description serves as the asset side of the dust; the four types after it are
    // components.
    r.RegisterType<DustDescription>();
    components.Register<DustMoving>();
    components.Register<DustAdditive>();
    components.Register<DustCounter>();
    components.Register<DustAdditiveHeroAnimation>();
    // The shop's components, apart from its relic assets at the top. ShopRelicBehaviour belongs
    // here, whereas ShopRelicElement and ShopAbilityRelic are assets.
    components.Register<ShopPoint>();
    components.Register<ShopStarter>();
    components.Register<ShopRelicBehaviour>();
    components.Register<ShopAbilityDescriptionPopup>();
    // TurretDescription is registered itself, beside the descriptions of the bomber, cluster
    // grenade launcher, railgun and stakes thrower. TurretSettings is an asset as well, although
    // its name does not end in Description.
    r.RegisterType<TurretDescription>();
    r.RegisterType<BomberDescription>();
    r.RegisterType<ClusterGrenadeLauncherDescription>();
    r.RegisterType<RailgunDescription>();
    r.RegisterType<StakesThrowerDescription>();
    r.RegisterType<TurretSettings>();
    // A new turret with data of its own needs two entries: its description with r above and its
    // component here, as with RailgunDescription and TurretRailgun. TurretGun has no description
    // named after it.
    components.Register<TurretPoint>();
    components.Register<TurretGun>();
    components.Register<TurretBomber>();
    components.Register<TurretClusterGrenadeLauncher>();
    components.Register<TurretRailgun>();
    components.Register<TurretStakesThrower>();
    components.Register<BalisticTrajectoryPainter>();
}

} // namespace durnhold
