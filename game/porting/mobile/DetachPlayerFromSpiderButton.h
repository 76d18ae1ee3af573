#pragma once
// The touch layer's button that lets the hero out of the Spider. It is offered only while its input is switched on and the
// run's services allow it; its service slots are filled by those services when they come up.
#include "engine/assets/Describable.h"
#include "game/porting/mobile/ControlButton.h"
#include "game/porting/mobile/ISpiderTouchState.h"
#include "game/porting/mobile/TouchServiceSlot.h"

namespace durnhold {

class DetachPlayerFromSpiderButton final : public ControlButton, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DetachPlayerFromSpiderButton)

    // Set while the dispatcher subscribes the matching input action; the button is hidden while it is false.
    static inline bool Active = false;
    static inline TouchServiceSlot<ISpiderTouchState> SpiderEntity;

    template <class V>
    void Describe(V&)
    {
    }

protected:
    bool ShouldBeActive() const override;
    void OnClick() override;
};

} // namespace durnhold
