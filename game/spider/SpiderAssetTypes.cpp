#include "game/spider/SpiderAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "game/spider/shop/ShopAbilityRelic.h"
#include "game/spider/shop/ShopRelicElement.h"

namespace durnhold {

void RegisterSpiderAssetTypes(engine::assets::AssetRegistry& r)
{
    r.RegisterType<ShopAbilityRelic>();
    r.RegisterType<ShopRelicElement>();
}

} // namespace durnhold
