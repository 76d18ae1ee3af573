#include "engine/render/RenderAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"

namespace engine {

void RegisterRenderAssetTypes(assets::AssetRegistry& registry)
{
    registry.RegisterType<Sprite>();
    registry.RegisterType<AnimatorController>();
}

} // namespace engine
