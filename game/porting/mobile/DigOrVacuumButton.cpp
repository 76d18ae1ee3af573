/*
 * Takes its visibility from the Spider's state and its picture from the dispatcher's Dig(). The
 * pictures are refreshed at start and after a tap, not every frame.
 */
#include "game/porting/mobile/DigOrVacuumButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"
#include "game/porting/mobile/ITouchControlsInput.h"

namespace durnhold {

bool DigOrVacuumButton::ShouldBeActive() const
{
    const ISpiderTouchState* spider = SpiderEntity.Get();
    return spider && !spider->IsPlayerAttached();
}

void DigOrVacuumButton::OnClick()
{
    if (ITouchControlsInput* input = Input())
        input->SwitchBetweenDiggingAndVacuuming();
    // Comes after the switch, so Dig() already gives the new tool.
    RefreshIcons();
}

void DigOrVacuumButton::RefreshIcons()
{
    const ITouchControlsInput* input = Input();
    // With no dispatcher injected, the drill's picture is the default.
    const bool dig = !input || input->Dig();
    if (engine::SceneObject* d = digImage.empty() ? nullptr : engine::ui::PersistentCall::Resolve(Owner(), digImage))
        d->SetActive(dig);
    if (engine::SceneObject* v = vacuumImage.empty() ? nullptr : engine::ui::PersistentCall::Resolve(Owner(), vacuumImage))
        v->SetActive(!dig);
}

} // namespace durnhold
