#pragma once
// A UI element the gamepad can highlight: it belongs to the nearest group above it and knows whether it is
// the group's selected element.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class GamepadSelectable : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(GamepadSelectable)

    bool IsSelected() const { return isSelected; }
    virtual void SetSelected(bool selected, bool selectedViaMouse) { isSelected = selected; }

    template <class V>
    void Describe(V&)
    {
    }

private:
    bool isSelected = false;
};

} // namespace durnhold
