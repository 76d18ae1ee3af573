#pragma once
// The phone ability bar: on a phone the vertical ability column becomes a horizontal bar along the bottom of
// the screen (its layout components swapped one frame after it starts). Everywhere it is shown while the
// static flag is set and hidden while it is clear; the window manager and the talent tree window switch the
// flag together with the touch layer's.
#include "engine/assets/Describable.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class CanvasGroup;
}

namespace durnhold {

class ChangeLayoutOfSkillsForMobile final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ChangeLayoutOfSkillsForMobile)

    static inline bool Active = false;

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    engine::async::Routine Rebuild();

    engine::Ref<engine::ui::CanvasGroup> m_Group;
};

} // namespace durnhold
