#pragma once
// Watches the screen's shape every frame and switches the responsive components of its own object (not its
// children's) once per crossing of the 16:9 line; exactly 16:9 counts as wide. It starts wide, the layout
// as authored. A screen of no height (a minimised window) keeps the layout it has.
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace durnhold {

class IResponsive;

class ResponsiveElement final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ResponsiveElement)

    static constexpr float WideAspect = 1.7777778f;

    template <class V>
    void Describe(V&)
    {
    }

    bool IsNarrow() const { return _isNarrowResolution; }
    // What one frame does for a screen of this size.
    void Follow(int width, int height);

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    bool _isNarrowResolution = false;
    std::vector<engine::Ref<engine::Component>> _responsiveList; // each an IResponsive
};

} // namespace durnhold
