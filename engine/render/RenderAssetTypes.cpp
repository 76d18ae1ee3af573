#include "engine/render/RenderAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine {

void RegisterRenderAssetTypes(assets::AssetRegistry& registry)
{
    registry.RegisterType<Sprite>();
    registry.RegisterType<AnimatorController>();
    auto& components = templates::ComponentRegistry::Main();
    components.Register<Camera>();
    components.Register<SpriteRenderer>();
    components.Register<ParticleSystem>();
    components.Register<Animator>();
}

} // namespace engine
