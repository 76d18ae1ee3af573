#pragma once
// A link button whose address is a localization term: each language can point to its own page. The
// translation must be an https address, else it is refused with an error line naming the button.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/localization/LocalizedString.h"
#include "game/ui/windows/components/AbstractButtonView.h"

namespace durnhold {

class RegionApplicationUrlButton final : public AbstractButtonView, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(RegionApplicationUrlButton)

    LocalizedString RegionUrlKey;

    template <class V>
    void Describe(V& v)
    {
        DescribeWindowControl(v);
        v("RegionUrlKey", RegionUrlKey);
    }

protected:
    void OnButtonClickInternal() override;
};

} // namespace durnhold
