#pragma once
// The canvas of the debug-command menu: one per scene; its object carries the canvas group that shows the menu.
#include "engine/assets/Describable.h"
#include "game/core/singletons/SingletonBehaviour.h"

namespace durnhold {

class RadialMenuCanvas final : public SingletonBehaviour<RadialMenuCanvas>, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(RadialMenuCanvas)

    template <class V>
    void Describe(V&)
    {
    }

protected:
    bool DestroyOnLoad() const override { return true; }
};

} // namespace durnhold
