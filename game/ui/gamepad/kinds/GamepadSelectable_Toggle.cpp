/*
 * Makes a toggle usable from the pad: OnEnabled reports a missing one, IsSelectable follows its
 * state and Confirm flips it. Each of them calls Toggle(), which resolves the path anew, so no
 * pointer is cached.
 */
#include "game/ui/gamepad/kinds/GamepadSelectable_Toggle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Toggle.h"

namespace durnhold {

engine::ui::Toggle* GamepadSelectable_Toggle::Toggle() const
{
    engine::SceneObject* o = engine::ui::PersistentCall::Resolve(Owner(), toggle);
    return o ? o->GetComponent<engine::ui::Toggle>() : nullptr;
}

void GamepadSelectable_Toggle::OnEnabled()
{
    if (!Toggle())
        ReportMissing("GamepadSelectable_Toggle", "toggle");
    GamepadSelectable::OnEnabled();
}

bool GamepadSelectable_Toggle::IsSelectable() const
{
    // A missing toggle makes the element unselectable, although OnEnabled still enables it.
    const engine::ui::Toggle* t = Toggle();
    return t && t->IsInteractable() && GamepadSelectable::IsSelectable();
}

void GamepadSelectable_Toggle::Confirm()
{
    GamepadSelectable::Confirm();
    if (engine::ui::Toggle* t = Toggle())
        t->Flip();
}

} // namespace durnhold
