#pragma once
// Closes its own window on its key while the window has the focus.
#include "engine/assets/Describable.h"
#include "game/ui/windows/components/AbstractKeyCodeView.h"

namespace durnhold {

class CloseWindowKeyCode final : public AbstractKeyCodeView, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(CloseWindowKeyCode)

    template <class V>
    void Describe(V& v)
    {
        DescribeKeyControl(v);
    }

protected:
    void OnGetKeyDown() override;
};

} // namespace durnhold
