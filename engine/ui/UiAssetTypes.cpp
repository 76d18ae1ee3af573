/*
 * Makes the user-interface types known by registering the font asset type with the caller's
 * registry, and the components and their callable methods with the shared template registries. A
 * new component type needs its own Register line here, and a method line only if it is to be found
 * by name.
 */
#include "engine/ui/UiAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentMethods.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {

void RegisterUiAssetTypes(assets::AssetRegistry& registry)
{
    registry.RegisterType<Font>();
    // This registry comes from Main(), not from the parameter, so the components do not depend on
    // which asset registry was passed.
    auto& components = templates::ComponentRegistry::Main();
    components.Register<Canvas>();
    components.Register<RectTransform>();
    components.Register<CanvasGroup>();
    components.Register<Image>();
    components.Register<Label>();
    components.Register<Button>();
    components.Register<Toggle>();
    components.Register<Slider>();
    components.Register<ScrollRect>();
    components.Register<Dropdown>();
    components.Register<InputField>();
    components.Register<HorizontalLayoutGroup>();
    components.Register<VerticalLayoutGroup>();
    components.Register<ContentSizeFitter>();
    components.Register<AspectRatioFitter>();
    templates::ComponentMethods::Main().Register<Button>("Button", "Press", &Button::Press);
    // The names are plain strings, so renaming the C++ method leaves them unchanged. Flip tests
    // interactability itself, so a call made through this entry does nothing on a toggle that is
    // not interactable.
    templates::ComponentMethods::Main().Register<Toggle>("Toggle", "Flip", &Toggle::Flip);
}

} // namespace engine::ui
