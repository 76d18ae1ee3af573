#pragma once
// A button element of the ability bar whose highlight shows the ability's tooltip. Moving inside the focused
// group hides it again; when the group loses the focus the tooltip stays, and the first highlight after the
// focus returns shows none.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/screens/ScreenRefs.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_Button.h"

namespace durnhold {

class AbilityIconUI;

class GamepadSelectable_ButtonTooltip final : public GamepadSelectable_Button {
public:
    DURN_DESCRIBABLE(GamepadSelectable_ButtonTooltip)

    PathRef<AbilityIconUI> Tooltip; // empty: the icon on its own object or above
    bool showTooltip = true;

    void SetSelected(bool selected, bool selectedViaMouse) override;

    template <class V>
    void Describe(V& v)
    {
        DescribeButton(v);
        v("Tooltip", Tooltip.Path);
        v("showTooltip", showTooltip);
    }

protected:
    void OnStarted() override;

private:
    AbilityIconUI* Icon();
};

} // namespace durnhold
