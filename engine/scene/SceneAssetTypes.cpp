/*
 * Passes the scene asset classes to the registry as template arguments; another asset class would
 * need its own line here.
 */
#include "engine/scene/SceneAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/ProjectContext.h"
#include "engine/scene/SceneBuildList.h"
#include "engine/scene/SceneData.h"

namespace engine {

void RegisterSceneAssetTypes(assets::AssetRegistry& registry)
{
    registry.RegisterType<SceneData>();
    registry.RegisterType<SceneBuildList>();
    registry.RegisterType<ProjectContext>();
}

} // namespace engine
