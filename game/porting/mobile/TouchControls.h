#pragma once
// The root of the touch layer: on a phone its object stays active and its canvas group follows the static
// Active flag every frame (shown at once, hidden at once); off a phone it switches its object off when it
// starts. The window manager, the talent tree window and the construction window write the flag.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class CanvasGroup;
}

namespace durnhold {

class TouchControls final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TouchControls)

    // Whether the layer is shown; false until the layer starts.
    static inline bool Active = false;

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::ui::CanvasGroup> m_Group;
};

} // namespace durnhold
