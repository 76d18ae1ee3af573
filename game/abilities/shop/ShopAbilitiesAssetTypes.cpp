#include "game/abilities/shop/ShopAbilitiesAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "game/abilities/shop/SeismicGeneratorShopAbilityDescription.h"
#include "game/abilities/shop/TeslaCoilAbilityDescription.h"

namespace durnhold {

void RegisterShopAbilitiesAssetTypes(engine::assets::AssetRegistry& r)
{
    r.RegisterType<TeslaCoilAbilityDescription>();
    r.RegisterType<SeismicGeneratorShopAbilityDescription>();
}

} // namespace durnhold
