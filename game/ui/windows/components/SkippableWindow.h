#pragma once
// A window that can be skipped when it has been shown before; the kinds that can be (the language choice)
// override Skip.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class SkippableWindow : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SkippableWindow)

    virtual void Skip() {}

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
