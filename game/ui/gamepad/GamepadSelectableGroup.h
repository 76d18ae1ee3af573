#pragma once
// A screen region the gamepad navigates: enabling or disabling the component switches its navigation, and
// SetSelected moves its highlight to one of its elements.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace durnhold {

class GamepadSelectable;

class GamepadSelectableGroup : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(GamepadSelectableGroup)

    // The element with the highlight, or none.
    GamepadSelectable* CurrentSelectable() const;
    virtual void SetSelected(GamepadSelectable* newSelected, bool selectedViaMouse);

    template <class V>
    void Describe(V&)
    {
    }

private:
    engine::Ref<GamepadSelectable> m_Current;
};

} // namespace durnhold
