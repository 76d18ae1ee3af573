#pragma once
// Closes its own window when clicked while the window has the focus.
#include "engine/assets/Describable.h"
#include "game/ui/windows/components/AbstractButtonView.h"

namespace durnhold {

class CloseWindowButton final : public AbstractButtonView, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(CloseWindowButton)

    template <class V>
    void Describe(V& v)
    {
        DescribeWindowControl(v);
    }

protected:
    void OnButtonClickInternal() override;
};

} // namespace durnhold
