/*
 * Withdraws the hero's movement subscription each time the window is enabled, passing itself as
 * the argument; without an injected player it does nothing.
 */
#include "game/screens/windows/DeathScreenWindow.h"

#include "game/ui/windows/IPlayerMovementSubscription.h"

namespace durnhold {

void DeathScreenWindow::OnEnabled()
{
    if (Player)
        Player->Unsubscribe(this);
}

} // namespace durnhold
