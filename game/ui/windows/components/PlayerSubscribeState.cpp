/*
 * Works in reverse of the usual pairing: enabling unsubscribes and disabling subscribes, both
 * passing this component.
 */
#include "game/ui/windows/components/PlayerSubscribeState.h"

#include "game/ui/windows/IPlayerMovementSubscription.h"

namespace durnhold {

void PlayerSubscribeState::OnEnabled()
{
    if (Player)
        Player->Unsubscribe(this);
}

void PlayerSubscribeState::OnDisabled()
{
    if (Player)
        Player->Subscribe(this);
}

} // namespace durnhold
