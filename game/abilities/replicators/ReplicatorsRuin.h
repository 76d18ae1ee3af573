#pragma once
// Marks ruined replicator scenery in the wall; it does nothing of its own.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class ReplicatorsRuin final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ReplicatorsRuin)

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
