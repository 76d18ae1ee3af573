#pragma once
// An item of a scrolled list: never selected by hovering; a click selects it, or confirms it when it is
// highlighted; a highlight by the pad scrolls it into view. Confirm raises its designer-wired event.
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/PersistentCall.h"
#include "game/ui/gamepad/GamepadSelectable.h"

namespace durnhold {

class GamepadSelectable_ScrollRectangle final : public GamepadSelectable, public engine::ui::IPointerClickHandler {
public:
    DURN_DESCRIBABLE(GamepadSelectable_ScrollRectangle)

    std::vector<engine::ui::PersistentCall> ConfirmEvent;

    bool IsMouseSelectionAllowed() const override { return false; }
    void SetSelected(bool selected, bool selectedViaMouse) override;
    void Confirm() override;
    void OnPointerClick(const engine::ui::PointerEventData& eventData) override;

    template <class V>
    void Describe(V& v)
    {
        DescribeSelectable(v);
        v("ConfirmEvent", ConfirmEvent);
    }
};

} // namespace durnhold
