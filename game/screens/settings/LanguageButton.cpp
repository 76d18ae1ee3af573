/*
 * Switches the game's language when its button is pointed at or selected. Both events go through
 * Preview, while Init sets the language and the label's term, for example "UI/Language_" plus the
 * language name.
 */
#include "game/screens/settings/LanguageButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/ui/localization/Localization.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {

engine::ui::Button* LanguageButton::Button() const { return Owner().GetComponentInChildren<engine::ui::Button>(true); }

LocalizedCanvasText* LanguageButton::Localized() const { return Owner().GetComponentInChildren<LocalizedCanvasText>(true); }

void LanguageButton::Init(const std::string& language)
{
    Language = language;
    if (LocalizedCanvasText* text = Localized())
        text->SetId(TermPrefix + language); // forced: shown in the current language at once
}

void LanguageButton::SetLanguage() { Localization::SetLanguage(Language); }

// Does nothing while this component or its button is disabled or not interactable, which lets the
// owning screen stop previews after a choice.
void LanguageButton::Preview()
{
    engine::ui::Button* button = Button();
    if (!IsActiveAndEnabled() || !button || !button->Enabled() || !button->Interactable())
        return;
    SetLanguage();
}

void LanguageButton::OnSelect() { Preview(); }

void LanguageButton::OnPointerEnter(const engine::ui::PointerEventData&) { Preview(); }

} // namespace durnhold
