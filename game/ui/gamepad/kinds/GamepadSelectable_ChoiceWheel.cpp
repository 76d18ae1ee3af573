/*
 * Resolves both arrow buttons from their paths at every call and keeps no reference, so a replaced
 * button is picked up without further work.
 */
#include "game/ui/gamepad/kinds/GamepadSelectable_ChoiceWheel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentCall.h"

namespace durnhold {

engine::ui::Button* GamepadSelectable_ChoiceWheel::ButtonAt(const std::string& path) const
{
    // An empty path gives no button instead of this element's own object, which also makes the
    // element unselectable.
    if (path.empty())
        return nullptr;
    engine::SceneObject* o = engine::ui::PersistentCall::Resolve(Owner(), path);
    return o ? o->GetComponent<engine::ui::Button>() : nullptr;
}

bool GamepadSelectable_ChoiceWheel::IsSelectable() const
{
    const engine::ui::Button* left = ButtonAt(rotateLeft);
    const engine::ui::Button* right = ButtonAt(rotateRight);
    return GamepadSelectable::IsSelectable() && left && right && left->IsInteractable() && right->IsInteractable();
}

void GamepadSelectable_ChoiceWheel::HorizontalSelectionShift(float valueChange)
{
    // Anything not above zero goes left, zero included. Only the button on the chosen side has to
    // be interactable here.
    engine::ui::Button* button = ButtonAt(valueChange > 0.0f ? rotateRight : rotateLeft);
    if (button && button->IsInteractable())
        button->Press();
}

} // namespace durnhold
