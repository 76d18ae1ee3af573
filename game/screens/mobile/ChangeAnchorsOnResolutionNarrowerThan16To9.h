#pragma once
// Narrow screens: its rectangle takes the narrow anchors; wide ones: the anchors it started with. Either way
// it fills its anchors exactly.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/screens/mobile/IResponsive.h"

namespace durnhold {

class ChangeAnchorsOnResolutionNarrowerThan16To9 final : public engine::Component, public IResponsive, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ChangeAnchorsOnResolutionNarrowerThan16To9)

    engine::Vec2 anchorMin{0.0f, 0.0f};
    engine::Vec2 anchorMax{1.0f, 1.0f};

    template <class V>
    void Describe(V& v)
    {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
    }

    void SwitchToResolutionNarrowerThan16To9() override;
    void SwitchToResolutionEqualOrWiderThan16To9() override;

protected:
    void OnStarted() override;

private:
    void Set(engine::Vec2 min, engine::Vec2 max);

    engine::Vec2 m_StartMin{0.5f, 0.5f};
    engine::Vec2 m_StartMax{0.5f, 0.5f};
};

} // namespace durnhold
