#pragma once
// Caps the frame rate while it is enabled; switched off, the platform's default rate (no cap) is back.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class FrameRateLimit final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(FrameRateLimit)

    static constexpr int DefaultRate = -1;

    int FrameQuantity = 60; // frames per second

    template <class V>
    void Describe(V& v)
    {
        v("FrameQuantity", FrameQuantity);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace durnhold
