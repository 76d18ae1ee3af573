#pragma once
// Forgets the keys handed out to cave branches when its scene starts, so a new run can place every key again.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class ClearKeys final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ClearKeys)

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnStarted() override;
};

} // namespace durnhold
