#pragma once
// A camera zone that frames the hero while the hero is inside it.
#include "game/core/camera/CameraTriggerViewBase.h"
#include "game/core/camera/PlayerCameraDescription.h"

namespace durnhold {

class PlayerCameraTriggerView : public CameraTriggerViewBase<PlayerCameraDescription> {
public:
    IPlayerCameraTarget* Player = nullptr;

    // Only the first player given is kept.
    void Inject(IPlayerCameraTarget* handler)
    {
        if (!Player)
            Player = handler;
    }
    using CameraTriggerViewBase::Inject;

    PlayerCameraDescription* Setting(PlayerCameraDescription* description) override
    {
        description->View = Player;
        return description;
    }
};

} // namespace durnhold
