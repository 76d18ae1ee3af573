/*
 * Makes the UI types known by type or by name in three places: asset types in the registry the
 * caller passes in, component types in the main ComponentRegistry, and a handful of callable
 * methods in the main ComponentMethods table. It is one flat run of calls with no branches and no
 * state of its own. The long include list is part of the mechanism, since the template arguments
 * and member pointers below need the full class definitions.
 */
#include "game/ui/UiComponentTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentMethods.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/di/Container.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/time/TimeEntity.h"
#include "game/input/interfaces/INavigationInput.h"
#include "game/ui/windows/IPlayerMovementSubscription.h"
#include "game/ui/animation/ButtonColorAnimationBehaviour.h"
#include "game/ui/animation/ButtonSpriteAnimationBehaviour.h"
#include "game/ui/gamepad/GamepadCategorySwitcher.h"
#include "game/ui/gamepad/GamepadReceiverCancelPressButton.h"
#include "game/ui/gamepad/GamepadReceiverConfirm2ndPressButton.h"
#include "game/ui/gamepad/GamepadReceiverConfirm3rdPressButton.h"
#include "game/ui/gamepad/GamepadReceiverConfirmPressButton.h"
#include "game/ui/gamepad/GamepadSelectable.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"
#include "game/ui/gamepad/GamepadSelectableGroup_ScrollRect.h"
#include "game/ui/gamepad/ScrollViewStickPosition.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_ScrollRectangle.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_Animator.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_Dropdown.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_InputField.h"
#include "game/ui/windows/components/CloseWindowByClickStart.h"
#include "game/ui/gamepad/GamepadSelectableGroupController.h"
#include "engine/scene/SceneManager.h"
#include "game/ui/gamepad/GamepadUIButtonPressedOnCloseInput.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_Button.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_ButtonConfirm2nd.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_ButtonSpriteAnimation.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_ChoiceWheel.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_Event.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_Slider.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_Toggle.h"
#include "game/ui/profile/ChooseProfileElement.h"
#include "game/ui/profile/ChooseProfileWindow.h"
#include "game/ui/localization/LanguageChangeLayoutRebuilder.h"
#include "game/ui/localization/LocalizedCanvasText.h"
#include "game/ui/localization/LocalizedSceneText.h"
#include "game/ui/localization/LocalizedText.h"
#include "game/ui/localization/WindowLayoutRecalculator.h"
#include "game/ui/prompts/InputIconImage.h"
#include "game/ui/prompts/InputIconSpriteRenderer.h"
#include "game/ui/prompts/InputImage.h"
#include "game/ui/prompts/InputLocalizedText.h"
#include "game/ui/prompts/InputSpriteRenderer.h"
#include "game/ui/prompts/InputText.h"
#include "game/ui/prompts/InputsStateButtonUI.h"
#include "game/ui/prompts/InputsStateUI.h"
#include "game/ui/settings/UiSettingsAssetTypes.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "game/ui/windows/components/CameraAspectResolution.h"
#include "game/ui/windows/components/CanvasGroupFadeAnimation.h"
#include "game/ui/windows/components/CanvasScreenSpaceCamera.h"
#include "game/ui/windows/components/CloseWindow.h"
#include "game/ui/windows/components/CloseWindowButton.h"
#include "game/ui/windows/components/CloseWindowKeyCode.h"
#include "game/ui/windows/components/DisableAllPrevWindows.h"
#include "game/ui/windows/components/DisableAllPrevWindowsButton.h"
#include "game/ui/windows/components/DisableChannelsState.h"
#include "game/ui/windows/components/OneShotApplicationLifeWindow.h"
#include "game/ui/windows/components/OneShotSessionWindow.h"
#include "game/ui/windows/components/OpenWindow.h"
#include "game/ui/windows/components/OpenWindowButton.h"
#include "game/ui/windows/components/OpenWindowKeyCode.h"
#include "game/ui/windows/components/OpenWindowPerTimer.h"
#include "game/ui/windows/components/OpenedPauseState.h"
#include "game/ui/windows/components/PlayerSubscribeState.h"
#include "game/ui/windows/components/SkippableWindow.h"
#include "game/ui/windows/components/SuchProfileWindowOpen.h"
#include "game/ui/windows/components/WindowAnimatorAnimation.h"
#include "game/ui/params/ParamView.h"

namespace durnhold {

// The parameter receives just the asset types. Components and methods go to shared tables reached
// through Main(), so calling this again with a second asset registry would also repeat all the
// component and method registrations.
void RegisterUiComponentTypes(engine::assets::AssetRegistry& registry)
{
    // The settings assets have a registration function of their own, which is handed the same
    // registry, so a new settings asset type belongs there rather than in this list.
    RegisterUiSettingsAssetTypes(registry);
    registry.RegisterType<WindowAsset>();
    // Taken by reference, so the calls below fill the shared registry itself and not a local copy.
    auto& c = engine::templates::ComponentRegistry::Main();
    // No name is passed with the type, so whatever identifies a component has to come from the
    // class itself. A new component therefore needs its header included above and one line here.
    c.Register<Window>();
    c.Register<ChooseProfileElement>();
    c.Register<ChooseProfileWindow>();
    c.Register<WindowsAggregator>();
    c.Register<ParamView>();
    c.Register<CloseWindowButton>();
    c.Register<DisableAllPrevWindowsButton>();
    c.Register<OpenWindowButton>();
    c.Register<CloseWindowKeyCode>();
    c.Register<OpenWindowKeyCode>();
    // The plain component, the button version and the key version are separate types with separate
    // lines. Of the three, just this one also has a method in the table at the end; the close and
    // disable families follow the same pattern.
    c.Register<OpenWindow>();
    c.Register<CloseWindow>();
    c.Register<DisableAllPrevWindows>();
    c.Register<SkippableWindow>();
    c.Register<OneShotApplicationLifeWindow>();
    c.Register<OneShotSessionWindow>();
    c.Register<OpenWindowPerTimer>();
    c.Register<SuchProfileWindowOpen>();
    c.Register<OpenedPauseState>();
    c.Register<DisableChannelsState>();
    c.Register<PlayerSubscribeState>();
    c.Register<CanvasGroupFadeAnimation>();
    c.Register<WindowAnimatorAnimation>();
    c.Register<CameraAspectResolution>();
    c.Register<CanvasScreenSpaceCamera>();
    // This is the label type that TutorialMessage looks up by type on its text object and on its
    // button's caption object.
    c.Register<LocalizedCanvasText>();
    c.Register<LocalizedSceneText>();
    c.Register<LocalizedText>();
    c.Register<LanguageChangeLayoutRebuilder>();
    c.Register<WindowLayoutRecalculator>();
    // The group and its scroll variant are listed separately, as are the selectable kinds further
    // down: a variant gets its own line and does not rely on the one for the general type.
    c.Register<GamepadSelectableGroup>();
    c.Register<GamepadSelectableGroup_ScrollRect>();
    c.Register<ScrollViewStickPosition>();
    c.Register<GamepadSelectable_ScrollRectangle>();
    c.Register<GamepadSelectable_Animator>();
    c.Register<GamepadSelectable_Dropdown>();
    c.Register<GamepadSelectable_InputField>();
    // A window component sitting among the gamepad ones. The grouping is loose, so search the
    // whole list before adding a type.
    c.Register<CloseWindowByClickStart>();
    c.Register<GamepadSelectable>();
    c.Register<GamepadSelectable_Button>();
    c.Register<GamepadSelectable_ButtonSpriteAnimation>();
    c.Register<GamepadSelectable_ButtonConfirm2nd>();
    c.Register<GamepadSelectable_Event>();
    c.Register<GamepadSelectable_Toggle>();
    c.Register<GamepadSelectable_Slider>();
    c.Register<GamepadSelectable_ChoiceWheel>();
    c.Register<GamepadReceiverConfirmPressButton>();
    c.Register<GamepadReceiverCancelPressButton>();
    c.Register<GamepadReceiverConfirm2ndPressButton>();
    c.Register<GamepadReceiverConfirm3rdPressButton>();
    c.Register<GamepadCategorySwitcher>();
    c.Register<GamepadUIButtonPressedOnCloseInput>();
    // The two button animations are registered as concrete classes. The base that the colour one
    // derives from is a class template with a pure virtual SetGraphic, so no object of the base
    // itself can be created.
    c.Register<ButtonColorAnimationBehaviour>();
    c.Register<ButtonSpriteAnimationBehaviour>();
    c.Register<InputIconImage>();
    c.Register<InputIconSpriteRenderer>();
    c.Register<InputImage>();
    c.Register<InputSpriteRenderer>();
    c.Register<InputText>();
    c.Register<InputLocalizedText>();
    c.Register<InputsStateUI>();
    c.Register<InputsStateButtonUI>();
    // These entries pair a component name and a method name, both as text, with a member pointer.
    // For example, "OpenWindow" with "Open" stands for &OpenWindow::Open.
    auto& methods = engine::templates::ComponentMethods::Main();
    // The compiler checks the type and the member pointer but not the two strings. Renaming a
    // class or method forces a change to the pointer, while the text stays as written and must be
    // kept in step with the data that uses it.
    methods.Register<OpenWindow>("OpenWindow", "Open", &OpenWindow::Open);
    methods.Register<CloseWindow>("CloseWindow", "Close", &CloseWindow::Close);
    methods.Register<DisableAllPrevWindows>("DisableAllPrevWindows", "Disable", &DisableAllPrevWindows::Disable);
    // The entry is made for GamepadSelectable under that name; the specific kinds registered above
    // have no method entries of their own.
    methods.Register<GamepadSelectable>("GamepadSelectable", "SetSelect", &GamepadSelectable::SetSelect);
    methods.Register<GamepadSelectableGroup>("GamepadSelectableGroup", "SetSelectedGroup", &GamepadSelectableGroup::SetSelectedGroup);
}

} // namespace durnhold
