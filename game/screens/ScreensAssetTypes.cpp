/*
 * Fills three registries in one pass, so that data naming these types can be turned into objects.
 * AnimationStateModel goes into the asset registry the caller passes in, while component types and
 * callable methods go into the registries behind ComponentRegistry::Main and
 * ComponentMethods::Main, which the caller doesn't supply. Component entries carry just the C++
 * type; method entries add a class name and a method name as text beside the member pointer.
 * Control runs straight down the list and ends by handing the caller's registry on to the settings
 * screens.
 */
#include "game/screens/ScreensAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentMethods.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/core/data/Tag.h"
#include "game/core/time/TimeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/input/interfaces/INavigationInput.h"
#include "game/screens/talents/TalentInjectUI.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/porting/mobile/ISpiderTouchState.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/input/interfaces/IShopAbilityInput.h"
#include "game/input/interfaces/INavigationInput.h"
#include "game/screens/abilities/AbilitiesHolder.h"
#include "game/screens/abilities/AbilityIconUI.h"
#include "game/screens/abilities/GamepadSelectable_ButtonTooltip.h"
#include "game/screens/animation/AlphaGroupAnimation.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/screens/talents/TalentBranchUI.h"
#include "game/screens/talents/TalentCostUI.h"
#include "game/screens/talents/TalentDescriptionUI.h"
#include "game/screens/talents/TalentIconUI.h"
#include "game/screens/talents/TalentTierUI.h"
#include "game/screens/talents/TalentWindow.h"
#include "game/screens/hud/ControlUI.h"
#include "game/screens/hud/SliderFill.h"
#include "game/screens/hud/WeaponIconUI.h"
#include "game/screens/turrets/TurretSectorUI.h"
#include "game/screens/turrets/TurretSwitchWindow.h"
#include "game/screens/replicators/ConstructionsUI.h"
#include "game/screens/replicators/ReplicatorUI.h"
#include "game/input/interfaces/IAimInput.h"
#include "game/spider/turrets/TurretEntity.h"
#include "game/screens/sprites/AnimationStateModel.h"
#include "game/screens/sprites/AnimationStateView.h"
#include "game/screens/sprites/ShowObjectOnTrigger.h"
#include "game/screens/sprites/StateSpritesAnimation.h"
#include "game/screens/sprites/TextBehaviourNotificator.h"
#include "game/screens/windows/ApplicationUrlButton.h"
#include "game/screens/windows/CreditsWindow.h"
#include "game/screens/windows/DeathScreenWindow.h"
#include "game/screens/windows/OpenWindowByClickStart.h"
#include "game/screens/windows/OpenWindowByDisconnectGamepad.h"
#include "game/screens/windows/OpenWindowIsNotEndGame.h"
#include "game/screens/windows/QuitGameButton.h"
#include "game/screens/windows/RegionApplicationUrlButton.h"
#include "game/ui/windows/IPlayerMovementSubscription.h"
#include "game/screens/animation/MoveTween.h"
#include "game/screens/animation/SetAnimationOnEnable.h"
#include "game/screens/animation/SpeedScaler.h"
#include "game/screens/animation/TextLetterUpperAnimation.h"
#include "game/screens/hud/DayUI.h"
#include "game/screens/hud/HubHealthUI.h"
#include "game/screens/hud/LetterUIView.h"
#include "game/screens/hud/LoreSlider.h"
#include "game/screens/hud/PagesUI.h"
#include "game/screens/hud/ShieldHealthUI.h"
#include "game/screens/hud/ShowObjectPlayerOffsetTriggerView.h"
#include "game/screens/hud/VersionUI.h"
#include "game/screens/hud/WindowElementHiderUI.h"
#include "game/screens/settings/SettingsScreensTypes.h"

namespace durnhold {

// The registry argument receives just the asset side of the work; the components and methods land
// in the Main registries whichever registry is passed.
void RegisterScreensAssetTypes(engine::assets::AssetRegistry& registry)
{
    registry.RegisterType<AnimationStateModel>();
    // Bound by reference: a plain auto would try to copy the registry, and entries added to a copy
    // would not reach Main.
    auto& c = engine::templates::ComponentRegistry::Main();
    c.Register<DayUI>();
    c.Register<HubHealthUI>();
    c.Register<ShieldHealthUI>();
    c.Register<VersionUI>();
    c.Register<LetterUIView>();
    c.Register<LoreSlider>();
    c.Register<PagesUI>();
    c.Register<WindowElementHiderUI>();
    c.Register<ShowObjectPlayerOffsetTriggerView>();
    // AlphaGroupAnimation and SetAnimationOnEnable act from OnEnabled and SpeedScaler from
    // OnStarted, so registering the type is enough for them. MoveTween has no such hook and stays
    // still until Move is called, which is why it also has a method entry below.
    c.Register<AlphaGroupAnimation>();
    c.Register<SpeedScaler>();
    c.Register<MoveTween>();
    c.Register<SetAnimationOnEnable>();
    c.Register<TextLetterUpperAnimation>();
    // AbilitiesHolder instantiates its icon template at run time and expects an AbilityIconUI from
    // it, so the two registrations belong together although they stand apart in this list.
    c.Register<AbilitiesHolder>();
    c.Register<TalentWindow>();
    c.Register<TalentBranchUI>();
    c.Register<TalentTierUI>();
    c.Register<TalentIconUI>();
    c.Register<TalentCostUI>();
    c.Register<TalentDescriptionUI>();
    c.Register<ControlUI>();
    c.Register<SliderFill>();
    c.Register<WeaponIconUI>();
    c.Register<TurretSectorUI>();
    c.Register<TurretSwitchWindow>();
    c.Register<ConstructionsUI>();
    c.Register<ReplicatorUI>();
    c.Register<AbilityIconUI>();
    // Derived from GamepadSelectable_Button but registered as a type of its own; its Describe
    // hands the base's fields to DescribeButton before adding its own two.
    c.Register<GamepadSelectable_ButtonTooltip>();
    c.Register<CreditsWindow>();
    c.Register<DeathScreenWindow>();
    c.Register<OpenWindowIsNotEndGame>();
    c.Register<OpenWindowByClickStart>();
    c.Register<OpenWindowByDisconnectGamepad>();
    c.Register<QuitGameButton>();
    c.Register<ApplicationUrlButton>();
    c.Register<RegionApplicationUrlButton>();
    c.Register<AnimationStateView>();
    c.Register<StateSpritesAnimation>();
    c.Register<TextBehaviourNotificator>();
    c.Register<ShowObjectOnTrigger>();
    // The two strings are not checked against the member pointer. Renaming a method in C++ forces
    // a change to the pointer, but the text compiles unchanged, and it is the text that data has
    // to match.
    auto& methods = engine::templates::ComponentMethods::Main();
    // A call made while a move is running has no effect, because Move returns early when isMoving
    // is set.
    methods.Register<MoveTween>("MoveTween", "Move", &MoveTween::Move);
    methods.Register<PagesUI>("PagesUI", "NextPage", &PagesUI::NextPage);
    methods.Register<PagesUI>("PagesUI", "PreviousPage", &PagesUI::PreviousPage);
    methods.Register<TalentIconUI>("TalentIconUI", "InvokeSelectEvent", &TalentIconUI::InvokeSelectEvent);
    methods.Register<CreditsWindow>("CreditsWindow", "GoToMainMenu", &CreditsWindow::GoToMainMenu);
    methods.Register<TextBehaviourNotificator>("TextBehaviourNotificator", "CloseNotify", &TextBehaviourNotificator::CloseNotify);
    // Passes on the same registry, so asset types added there join AnimationStateModel instead of
    // ending up in a separate set.
    RegisterSettingsScreensTypes(registry);
}

} // namespace durnhold
