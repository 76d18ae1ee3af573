/*
 * Makes the settings and phone layout types known to the engine's registries. The function fills
 * three separate tables: asset types go into the registry passed in, while components and callable
 * component methods go into shared ones reached through Main. A new component therefore needs its
 * header included and a line here, and a method called by name needs a further entry at the end.
 */
#include "game/screens/settings/SettingsScreensTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ComponentMethods.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/screens/mobile/ChangeAnchorsOnResolutionNarrowerThan16To9.h"
#include "game/screens/mobile/NarrowScreenRatioFitter.h"
#include "game/screens/mobile/ResponsiveElement.h"
#include "game/screens/mobile/IncreaseSizeOfWalletOnMobile.h"
#include "game/screens/wallet/PlayerWalletResourceUI.h"
#include "game/screens/mobile/ActiveOnMobile.h"
#include "game/screens/mobile/InactiveOnMobile.h"
#include "game/screens/mobile/ShowNoOutlineForSelectionForMobile.h"
#include "game/screens/mobile/ChangePivotOfSkillPopUpForMobile.h"
#include "game/screens/mobile/SwitchSpriteOnMobile.h"
#include "game/screens/mobile/RectTransformPulse.h"
#include "game/screens/mobile/ContinueDialogOnMobile.h"
#include "game/screens/mobile/TriggerOnSceneLoad.h"
#include "game/screens/settings/ApplyGraphicsPopup.h"
#include "game/screens/settings/BindingOption.h"
#include "game/screens/settings/BindingOptionsWindow.h"
#include "game/screens/settings/BindingPrefsApplied.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"
#include "game/screens/settings/OptionSteamDeck.h"
#include "game/screens/settings/OptionsDifficultySwitcher.h"
#include "game/screens/settings/OptionsLanguageSwitcher.h"
#include "game/screens/settings/OptionsResolutionSwitcher.h"
#include "game/screens/settings/OptionsWindow.h"
#include "game/screens/settings/ResolutionsModel.h"
#include "game/screens/settings/LanguageButton.h"
#include "game/screens/settings/LanguageSelectScreen.h"
#include "game/screens/settings/SteamDeckFontSize.h"
#include "game/screens/settings/SteamDeckRect.h"

namespace durnhold {

void RegisterSettingsScreensTypes(engine::assets::AssetRegistry& registry)
{
    // ResolutionsModel is a data asset, not a component; the resolution switcher points to it
    // through its ResolutionsModel field.
    registry.RegisterType<ResolutionsModel>();
    auto& c = engine::templates::ComponentRegistry::Main();
    c.Register<OptionsWindow>();
    c.Register<ApplyGraphicsPopup>();
    // The switchers are components in their own right, which OptionsWindow reaches through paths.
    // OptionsSwitchBase has no entry because its step methods are pure virtual and no instance of
    // it can be created.
    c.Register<OptionsResolutionSwitcher>();
    c.Register<OptionsLanguageSwitcher>();
    c.Register<OptionsDifficultySwitcher>();
    c.Register<OptionSteamDeck>();
    c.Register<BindingOptionsWindow>();
    c.Register<BindingOption>();
    c.Register<BindingPrefsApplied>();
    c.Register<LanguageSelectScreen>();
    c.Register<LanguageButton>();
    c.Register<SteamDeckFontSize>();
    // Registered apart from its base class: it adds no fields, but as a type of its own it turns
    // on whole sizes.
    c.Register<SteamDeckTextFontSize>();
    c.Register<SteamDeckRect>();
    c.Register<ResponsiveElement>();
    c.Register<IncreaseSizeOfWalletOnMobile>();
    c.Register<ActiveOnMobile>();
    c.Register<InactiveOnMobile>();
    c.Register<ShowNoOutlineForSelectionForMobile>();
    c.Register<ChangePivotOfSkillPopUpForMobile>();
    c.Register<SwitchSpriteOnMobile>();
    c.Register<RectTransformPulse>();
    c.Register<ContinueDialogOnMobile>();
    c.Register<TriggerOnSceneLoad>();
    c.Register<ChangeAnchorsOnResolutionNarrowerThan16To9>();
    c.Register<ChangeAspectRatioFitterOnResolutionNarrowerThan16To9>();
    // Each entry pairs a component name and a method name with a member pointer. The compiler
    // checks the pointer but not the two strings, so renaming a method in C++ leaves the old
    // string in place, and data that uses the string keeps its name.
    auto& methods = engine::templates::ComponentMethods::Main();
    methods.Register<ContinueDialogOnMobile>("ContinueDialogOnMobile", "Continue", &ContinueDialogOnMobile::Continue);
    methods.Register<LanguageButton>("LanguageButton", "OnSelect", &LanguageButton::OnSelect);
}

} // namespace durnhold
