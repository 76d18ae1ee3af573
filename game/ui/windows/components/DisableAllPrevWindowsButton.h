#pragma once
// Closes every window below the top one when clicked while its window has the focus.
#include "engine/assets/Describable.h"
#include "game/ui/windows/components/AbstractButtonView.h"

namespace durnhold {

class DisableAllPrevWindowsButton final : public AbstractButtonView, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DisableAllPrevWindowsButton)

    template <class V>
    void Describe(V& v)
    {
        DescribeWindowControl(v);
    }

protected:
    void OnButtonClickInternal() override;
};

} // namespace durnhold
