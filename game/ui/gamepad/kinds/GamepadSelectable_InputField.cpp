/*
 * Ties typing in a text field to the element's highlight. SetSelected passes its flag on to the
 * group, so selecting holds the group still and deselecting releases it; selecting also activates
 * the field. Confirm ends the typing. InputField() resolves the path again on every call, so no
 * pointer to the field is kept.
 */
#include "game/ui/gamepad/kinds/GamepadSelectable_InputField.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"

namespace durnhold {

engine::ui::InputField* GamepadSelectable_InputField::InputField() const
{
    engine::SceneObject* o = engine::ui::PersistentCall::Resolve(Owner(), inputField);
    return o ? o->GetComponent<engine::ui::InputField>() : nullptr;
}

void GamepadSelectable_InputField::OnEnabled()
{
    if (!InputField())
        ReportMissing("GamepadSelectable_InputField", "text field");
    GamepadSelectable::OnEnabled();
}

void GamepadSelectable_InputField::SetSelected(bool selected, bool selectedViaMouse)
{
    GamepadSelectable::SetSelected(selected, selectedViaMouse);
    GamepadSelectableGroup* group = SelectableGroup();
    if (group)
        group->SetIgnoreSelectionEnter(selected);
    if (selected)
        if (engine::ui::InputField* field = InputField())
            field->ActivateInputField();
}

void GamepadSelectable_InputField::Confirm()
{
    GamepadSelectable::Confirm();
    if (engine::ui::InputField* field = InputField())
        field->DeactivateInputField();
    // The element may still be highlighted after a confirm, so the hold taken by SetSelected(true)
    // is released here too and not only on deselecting.
    if (GamepadSelectableGroup* group = SelectableGroup())
        group->SetIgnoreSelectionEnter(false);
}

} // namespace durnhold
