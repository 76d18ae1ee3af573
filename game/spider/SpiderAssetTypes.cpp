#include "game/spider/SpiderAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/spider/machine/AttachingCallbackBehaviour.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderCameraState.h"
#include "game/spider/machine/SpiderDamageView.h"
#include "game/spider/machine/SpiderDescription.h"
#include "game/spider/machine/SpiderDrillView.h"
#include "game/spider/shop/ShopAbilityRelic.h"
#include "game/spider/shop/ShopRelicElement.h"

namespace durnhold {

void RegisterSpiderAssetTypes(engine::assets::AssetRegistry& r)
{
    r.RegisterType<ShopAbilityRelic>();
    r.RegisterType<ShopRelicElement>();
    r.RegisterType<SpiderDescription>();
    auto& components = engine::templates::ComponentRegistry::Main();
    components.Register<Spider>();
    components.Register<SpiderDrillView>();
    components.Register<SpiderCameraState>();
    components.Register<SpiderDamageView>();
    components.Register<AttachingCallbackBehaviour>();
}

} // namespace durnhold
