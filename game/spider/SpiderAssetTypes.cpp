#include "game/spider/SpiderAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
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
#include "game/spider/shop/ShopRelicElement.h"

namespace durnhold {

void RegisterSpiderAssetTypes(engine::assets::AssetRegistry& r)
{
    r.RegisterType<ShopAbilityRelic>();
    r.RegisterType<ShopRelicElement>();
    r.RegisterType<ProjectileDescription>();
    r.RegisterType<LaserDescription>();
    r.RegisterType<ExplosionDescription>();
    auto& components = engine::templates::ComponentRegistry::Main();
    components.Register<Projectile>();
    components.Register<BFGProjectile>();
    components.Register<Laser>();
    components.Register<Explosion>();
    components.Register<Detonator>();
    components.Register<FxExplosion>();
}

} // namespace durnhold
