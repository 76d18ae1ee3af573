#pragma once
// The death screen: once it is shown the hero takes no more movement input; nothing gives it back.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class IPlayerMovementSubscription;

class DeathScreenWindow final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DeathScreenWindow)

    void Inject(IPlayerMovementSubscription* player) { Player = player; }

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnEnabled() override;

private:
    IPlayerMovementSubscription* Player = nullptr;
};

} // namespace durnhold
