/*
 * Registers the drawing types in two places: asset types in the registry passed in, component
 * types in the shared component registry.
 */
#include "engine/render/RenderAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/CellGrid.h"
#include "engine/render/ParticleCollisionSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileBase.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine {

void RegisterRenderAssetTypes(assets::AssetRegistry& registry)
{
    registry.RegisterType<Sprite>();
    registry.RegisterType<AnimatorController>();
    registry.RegisterType<Tile>();
    // Main returns the same registry whatever was passed in, so calling this again for another
    // asset registry registers the components here a second time.
    auto& components = templates::ComponentRegistry::Main();
    // A new drawing component needs its own line here, as this function finds no types by itself.
    components.Register<Camera>();
    components.Register<SpriteRenderer>();
    components.Register<ParticleSystem>();
    components.Register<ParticleCollisionSource>();
    components.Register<Animator>();
    components.Register<CellGrid>();
    components.Register<Tilemap>();
    components.Register<TilemapRenderer>();
}

} // namespace engine
