#pragma once
// Hidden on a phone: when its object starts it is deactivated on a phone.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class InactiveOnMobile final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(InactiveOnMobile)

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnStarted() override;
};

} // namespace durnhold
