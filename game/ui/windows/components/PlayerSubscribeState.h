#pragma once
// Cuts the hero off from movement input while its window is shown. Used on windows of the game scene, where
// the hero service is bound; without it it does nothing.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class IPlayerMovementSubscription;

class PlayerSubscribeState final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(PlayerSubscribeState)

    void Inject(IPlayerMovementSubscription* player) { Player = player; }

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    IPlayerMovementSubscription* Player = nullptr;
};

} // namespace durnhold
