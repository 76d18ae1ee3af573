#include "game/GameAssetTypes.h"

#include "engine/templates/TemplateAssetTypes.h"
#include "game/core/CoreAssetTypes.h"
#include "game/spider/SpiderAssetTypes.h"
#include "game/worldgen/WorldgenAssetTypes.h"

namespace durnhold {

void RegisterGameAssetTypes(engine::assets::AssetRegistry& registry)
{
    engine::templates::RegisterTemplateAssetTypes(registry);
    RegisterCoreAssetTypes(registry);
    RegisterSpiderAssetTypes(registry);
    RegisterWorldgenAssetTypes(registry);
}

} // namespace durnhold
