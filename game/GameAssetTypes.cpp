#include "game/GameAssetTypes.h"

#include "game/core/CoreAssetTypes.h"
#include "game/spider/SpiderAssetTypes.h"
#include "game/worldgen/WorldgenAssetTypes.h"

namespace durnhold {

void RegisterGameAssetTypes(engine::assets::AssetRegistry& registry)
{
    RegisterCoreAssetTypes(registry);
    RegisterSpiderAssetTypes(registry);
    RegisterWorldgenAssetTypes(registry);
}

} // namespace durnhold
