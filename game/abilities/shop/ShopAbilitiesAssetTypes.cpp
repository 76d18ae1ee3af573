/*
 * Makes the shop abilities' types known to the engine through two registries: description assets
 * go into the registry passed in, while components go into the shared ComponentRegistry::Main().
 */
#include "game/abilities/shop/ShopAbilitiesAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/abilities/shop/DashDownDescription.h"
#include "game/abilities/shop/Rocket.h"
#include "game/abilities/shop/RocketDescription.h"
#include "game/abilities/shop/SeismicGeneratorShopAbilityDescription.h"
#include "game/abilities/shop/ShockWaveAbilityDescription.h"
#include "game/abilities/shop/ExplosiveMiningAbilityDescription.h"
#include "game/abilities/shop/DungeonScannerAbilityDescription.h"
#include "game/abilities/shop/EnergyConnectionDescription.h"
#include "game/abilities/shop/ScannerResultView.h"
#include "game/abilities/shop/TeslaCoilAbilityDescription.h"

namespace durnhold {

// The argument governs the descriptions only; passing another registry still adds the components
// to the shared one. A new description type needs its own line here.
void RegisterShopAbilitiesAssetTypes(engine::assets::AssetRegistry& r)
{
    r.RegisterType<TeslaCoilAbilityDescription>();
    r.RegisterType<SeismicGeneratorShopAbilityDescription>();
    r.RegisterType<ShockWaveAbilityDescription>();
    r.RegisterType<ExplosiveMiningAbilityDescription>();
    r.RegisterType<DungeonScannerAbilityDescription>();
    r.RegisterType<EnergyConnectionDescription>();
    // ScannerResultView is an engine component and not an asset, so it bypasses r, as Rocket does
    // below.
    engine::templates::ComponentRegistry::Main().Register<ScannerResultView>();
    r.RegisterType<DashDownDescription>();
    r.RegisterType<RocketDescription>();
    engine::templates::ComponentRegistry::Main().Register<Rocket>();
}

} // namespace durnhold
