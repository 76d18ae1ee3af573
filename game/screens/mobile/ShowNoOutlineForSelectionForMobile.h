#pragma once
// No selection outline on a phone: a fully transparent canvas group hides the outline graphics of its object.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class ShowNoOutlineForSelectionForMobile final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ShowNoOutlineForSelectionForMobile)

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnStarted() override;
};

} // namespace durnhold
