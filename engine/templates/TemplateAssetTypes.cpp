/*
 * Makes Template known to an asset registry, so that assets of that type can be loaded through it.
 */
#include "engine/templates/TemplateAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/Template.h"

namespace engine::templates {

void RegisterTemplateAssetTypes(assets::AssetRegistry& registry) { registry.RegisterType<Template>(); }

} // namespace engine::templates
