/*
 * Fills two process-wide tables for the porting layer: component types, and methods that can be
 * called by name. Both are reached through Main(), so the asset registry passed in is not touched.
 */
#include "game/porting/PortingAssetTypes.h"

#include "engine/templates/ComponentMethods.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/porting/mobile/ITouchControlsInput.h"
#include "game/porting/activity/HandleStartRunActivity.h"
#include "game/porting/boot/ContinueToMenuAfterFewSeconds.h"
#include "game/porting/boot/PortingRoot.h"
#include "game/porting/mobile/AttachPlayerToSpiderButton.h"
#include "game/porting/mobile/ChangeLayoutOfSkillsForMobile.h"
#include "game/porting/mobile/DetachPlayerFromSpiderButton.h"
#include "game/porting/mobile/DigOrVacuumButton.h"
#include "game/porting/mobile/DockingButton.h"
#include "game/porting/mobile/HeroDashButton.h"
#include "game/porting/mobile/OpenConstructionWindowButton.h"
#include "game/porting/mobile/ShopOpeningButton.h"
#include "game/porting/mobile/TouchControls.h"
#include "game/porting/mobile/UndockingButton.h"
#include "game/porting/mobile/WeaponSwitchButton.h"

namespace durnhold {

void RegisterPortingAssetTypes(engine::assets::AssetRegistry&)
{
    auto& c = engine::templates::ComponentRegistry::Main();
    // No name is passed, just the concrete type; a component added to this layer needs its own
    // line here.
    c.Register<TouchControls>();
    c.Register<AttachPlayerToSpiderButton>();
    c.Register<DetachPlayerFromSpiderButton>();
    c.Register<DigOrVacuumButton>();
    c.Register<DockingButton>();
    c.Register<UndockingButton>();
    c.Register<HeroDashButton>();
    c.Register<OpenConstructionWindowButton>();
    c.Register<ShopOpeningButton>();
    c.Register<WeaponSwitchButton>();
    c.Register<ContinueToMenuAfterFewSeconds>();
    c.Register<PortingRoot>();
    c.Register<HandleStartRunActivity>();
    c.Register<ChangeLayoutOfSkillsForMobile>();
    // Click is entered once, against ControlButton, which is not itself listed as a component
    // above. A caller by name has to match the two strings: renaming the class or method in code
    // does not change them.
    engine::templates::ComponentMethods::Main().Register<ControlButton>("ControlButton", "Click", &ControlButton::Click);
}

} // namespace durnhold
