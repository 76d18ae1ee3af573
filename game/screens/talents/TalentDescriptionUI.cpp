/*
 * Shows a talent's name and description by localization key, opening the panel on demand. Without
 * a talent it shows the placeholder keys instead of closing.
 */
#include "game/screens/talents/TalentDescriptionUI.h"

#include "game/hero/talents/TalentDescription.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {

void TalentDescriptionUI::SetActive(bool state)
{
    // UpdateText relies on this flag to tell whether the panel is open, so visibility should
    // change through here.
    m_State = state;
    Owner().SetActive(state);
}

void TalentDescriptionUI::UpdateText(const TalentDescription* talent)
{
    if (!m_State)
        SetActive(true);
    if (LocalizedCanvasText* name = NameText.Get(Owner()))
        name->SetId(talent ? talent->NameKey : EmptyTalentHeader);
    if (LocalizedCanvasText* description = DescriptionText.Get(Owner()))
        description->SetId(talent ? talent->DescriptionKey : EmptyTalentDescription);
}

} // namespace durnhold
