/*
 * Hands the asset classes of the input subsystem to the registry, one call per class. The whole
 * list runs in a single call, and a new input asset class needs its own entry here to be
 * registered with the others.
 */
#include "game/input/InputAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "game/input/cursor/CursorSettings.h"
#include "game/input/prompts/InputIconSpriteData.h"
#include "game/input/prompts/KeyboardSpritesData.h"
#include "game/input/prompts/MouseSpritesData.h"
#include "game/input/tips/Any.h"
#include "game/input/tips/TipStateDescription.h"

namespace durnhold {

void RegisterInputAssetTypes(engine::assets::AssetRegistry& registry)
{
    registry.RegisterType<CursorSettings>();
    registry.RegisterType<InputIconSpriteData>();
    registry.RegisterType<KeyboardSpritesData>();
    registry.RegisterType<MouseSpritesData>();
    registry.RegisterType<TipStateDescription>();
    registry.RegisterType<Any>();
}

} // namespace durnhold
