#pragma once
// An element that wraps a dropdown: confirm opens its list (remembering the value it had) or closes it;
// while the list is open, vertical moves step through the options instead of leaving the element, and cancel
// restores the remembered value and closes the list. The chosen option is kept in view.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/ui/gamepad/GamepadSelectable.h"

namespace durnhold {

class GamepadSelectable_Dropdown final : public GamepadSelectable {
public:
    DURN_DESCRIBABLE(GamepadSelectable_Dropdown)

    std::string dropDownMenu; // path to the dropdown's object; empty: this object
    int valueOnOpening = -1;

    engine::ui::Dropdown* Dropdown() const;
    bool IsChangedTroughVerticalMoves() const override;
    void Confirm() override;
    void VerticalSelectionShift(float valueChange) override;
    bool Cancel() override;
    size_t CollectedToggles() const { return dropdownToggles.size(); }

    template <class V>
    void Describe(V& v)
    {
        DescribeSelectable(v);
        v("dropDownMenu", dropDownMenu);
    }

protected:
    void OnEnabled() override;

private:
    void CollectToggles();
    void ScrollChosenIntoView();
    engine::async::Routine ScrollAtEndOfFrame();

    std::vector<engine::Ref<engine::ui::Toggle>> dropdownToggles;
    engine::Ref<engine::SceneObject> m_CollectedFrom; // the list the toggles came from
    engine::Ref<engine::ui::ScrollRect> dropdownScrollRect;
};

} // namespace durnhold
