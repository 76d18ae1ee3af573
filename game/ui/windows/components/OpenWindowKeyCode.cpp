/*
 * OnFocusedUpdate counts the wait and shows the prompt; OnGetKeyDown reads the Showed flag it
 * sets, and ignores the key until then if there is a wait.
 */
#include "game/ui/windows/components/OpenWindowKeyCode.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PersistentCall.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void OpenWindowKeyCode::OnFocusedUpdate()
{
    if (PressText.empty() || WaitTime <= 0.0f || Showed)
        return;
    engine::SceneObject* prompt = engine::ui::PersistentCall::Resolve(Owner(), PressText);
    // Time counts only while the prompt's object is found.
    if (!prompt)
        return;
    ShowTime += engine::Time::DeltaTime();
    if (ShowTime > WaitTime) {
        prompt->SetActive(true);
        Showed = true;
    }
}

void OpenWindowKeyCode::OnGetKeyDown()
{
    if (OneOff && IsPressed)
        return;
    if (WaitTime > 0.0f && !Showed)
        return;
    // Set before the asset is checked, so with OneOff a press that opens nothing still counts.
    IsPressed = true;
    if (IsCloseAllPrevs)
        WindowsAggregator::DisableAllPrevWindows();
    if (!assetWindow)
        return;
    const std::string id = assetWindow->ID() == "PatchWelcomeWindow" ? std::string("profileChoose") : assetWindow->ID();
    WindowsAggregator::SetWindow(id, isNeedClosePrev && !IsCloseAllPrevs);
}

} // namespace durnhold
