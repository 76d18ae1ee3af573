#pragma once
// Shown only on a phone: when its object starts it is activated on a phone and deactivated elsewhere.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class ActiveOnMobile final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ActiveOnMobile)

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnStarted() override;
};

} // namespace durnhold
