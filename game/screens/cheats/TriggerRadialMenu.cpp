/*
 * Keeps a private set of debug actions alive from start to destruction and holds the closing side
 * of the menu. OnUpdate goes no further than ShouldToggle while that answers false, so closing
 * comes from direct calls to Close.
 */
#include "game/screens/cheats/TriggerRadialMenu.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"
#include "game/screens/cheats/CheatsGate.h"
#include "game/screens/cheats/DebuggingInput.h"
#include "game/screens/cheats/RadialMenuCanvas.h"

namespace durnhold {

TriggerRadialMenu::TriggerRadialMenu() = default;
TriggerRadialMenu::~TriggerRadialMenu() = default;

void TriggerRadialMenu::OnStarted()
{
    _debuggingInput = std::make_unique<DebuggingInput>();
    _debuggingInput->Enable();
}

void TriggerRadialMenu::OnDestroyed()
{
    if (_debuggingInput)
        _debuggingInput->Disable();
    _debuggingInput.reset();
}

bool TriggerRadialMenu::ShouldToggle() const
{
    // The debug menu is for cheat builds only; and no build opens it yet.
    return CheatsGate::IsEnabled() && false;
}

void TriggerRadialMenu::OnUpdate()
{
    if (!ShouldToggle())
        return;
    if (_enabled)
        Close();
}

// Does not ask whether the menu is open, so a repeated call just applies the closed state again.
// Handlers that were not injected and a missing menu child are skipped.
void TriggerRadialMenu::Close()
{
    if (_playerInputSystemHandler)
        _playerInputSystemHandler->EnableAfterCheatMenu();
    if (_navigationInputSystemHandler)
        _navigationInputSystemHandler->EnableAfterCheatMenu();
    if (engine::SceneObject* menu = Owner().FindChild(RadialMenuName))
        menu->SetActive(false);
    // Alpha only makes the canvas invisible; the other two settings keep the hidden menu from
    // taking input or blocking clicks.
    if (auto* group = RadialMenuCanvas::Instance().Owner().GetComponent<engine::ui::CanvasGroup>()) {
        group->SetAlpha(0.0f);
        group->Interactable = false;
        group->BlocksRaycasts = false;
    }
    _enabled = false;
}

} // namespace durnhold
