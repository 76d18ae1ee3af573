#pragma once
// The touch layer's button that switches the aim stick between the drill and the vacuum. It has no input
// flag of its own: it is offered whenever a Spider is known and the hero is off it, also while paused. Of its
// two pictures (objects named by paths from the button) the drill's shows while the stick digs, the vacuum's
// otherwise.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/porting/mobile/ControlButton.h"
#include "game/porting/mobile/ISpiderTouchState.h"
#include "game/porting/mobile/TouchServiceSlot.h"

namespace durnhold {

class DigOrVacuumButton final : public ControlButton, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DigOrVacuumButton)

    static inline TouchServiceSlot<ISpiderTouchState> SpiderEntity;

    std::string digImage;    // path from the button to the drill's picture
    std::string vacuumImage; // path from the button to the vacuum's picture

    template <class V>
    void Describe(V& v)
    {
        v("digImage", digImage);
        v("vacuumImage", vacuumImage);
    }

    // Shows the picture of the tool the stick drives now.
    void RefreshIcons();

protected:
    void OnStart() override { RefreshIcons(); }
    bool ShouldBeActive() const override;
    void OnClick() override;
};

} // namespace durnhold
