#include "game/GameAssetTypes.h"

#include "engine/templates/TemplateAssetTypes.h"
#include "game/core/CoreAssetTypes.h"
#include "game/core/camera/CameraAssetTypes.h"
#include "game/spider/SpiderAssetTypes.h"

namespace durnhold {

void RegisterGameAssetTypes(engine::assets::AssetRegistry& registry)
{
    engine::templates::RegisterTemplateAssetTypes(registry);
    RegisterCoreAssetTypes(registry);
    RegisterCameraAssetTypes(registry);
    RegisterSpiderAssetTypes(registry);
}

} // namespace durnhold
