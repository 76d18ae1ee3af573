#pragma once
// Keeps its object unrotated, whatever its parents do: the rotation is reset every frame.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class LockRotation final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(LockRotation)

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnUpdate() override;
};

} // namespace durnhold
