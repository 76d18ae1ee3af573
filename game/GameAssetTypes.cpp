/*
 * Gathers the registration functions of the engine and the game's subsystems behind one call, so
 * the boot code needs to know none of them. DurnholdGame::Boot calls it right after creating the
 * asset registry and before its first Load, which reads the project context. The registry becomes
 * the main one only after this returns, so registration code has to work through the reference it
 * is handed. A new subsystem's types join the game by a call added here.
 */
#include "game/GameAssetTypes.h"

#include "engine/scene/SceneAssetTypes.h"
#include "engine/templates/TemplateAssetTypes.h"
#include "engine/ui/UiAssetTypes.h"
#include "game/abilities/AbilitiesAssetTypes.h"
#include "game/abilities/shop/ShopAbilitiesAssetTypes.h"
#include "game/core/CoreAssetTypes.h"
#include "game/core/audio/AudioAssetTypes.h"
#include "game/core/camera/CameraAssetTypes.h"
#include "game/core/physics/PhysicsAssetTypes.h"
#include "game/enemies/EnemiesAssetTypes.h"
#include "game/hero/HeroAssetTypes.h"
#include "game/input/InputAssetTypes.h"
#include "game/installers/InstallerAssetTypes.h"
#include "game/porting/PortingAssetTypes.h"
#include "game/screens/ScreensAssetTypes.h"
#include "game/screens/wallet/WalletComponentTypes.h"
#include "game/spider/SpiderAssetTypes.h"
#include "game/tutorial/TutorialAssetTypes.h"
#include "game/ui/UiComponentTypes.h"
#include "game/units/UnitsAssetTypes.h"
#include "game/wall/WallAssetTypes.h"
#include "game/worldgen/WorldgenAssetTypes.h"

namespace durnhold {

void RegisterGameAssetTypes(engine::assets::AssetRegistry& registry)
{
    engine::templates::RegisterTemplateAssetTypes(registry);
    engine::RegisterSceneAssetTypes(registry);
    engine::ui::RegisterUiAssetTypes(registry);
    RegisterCoreAssetTypes(registry);
    RegisterInstallerAssetTypes(registry);
    RegisterInputAssetTypes(registry);
    RegisterUiComponentTypes(registry);
    RegisterPortingAssetTypes(registry);
    RegisterAudioAssetTypes(registry);
    RegisterCameraAssetTypes(registry);
    // Takes no registry, as RegisterWalletComponentTypes below: what these two register does not
    // go through the registry passed in here.
    RegisterPhysicsComponentTypes();
    RegisterSpiderAssetTypes(registry);
    RegisterWorldgenAssetTypes(registry);
    RegisterUnitsAssetTypes(registry);
    RegisterWallAssetTypes(registry);
    RegisterHeroAssetTypes(registry);
    RegisterEnemiesAssetTypes(registry);
    RegisterScreensAssetTypes(registry);
    RegisterAbilitiesAssetTypes(registry);
    RegisterWalletComponentTypes();
    RegisterShopAbilitiesAssetTypes(registry);
    RegisterTutorialAssetTypes(registry);
}

} // namespace durnhold
