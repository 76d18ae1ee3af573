#pragma once
// Narrow screens: the aspect-ratio fitter on its object takes the narrow mode; wide ones: the mode it started
// with.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/ui/AspectRatioFitter.h"
#include "game/screens/mobile/IResponsive.h"

namespace durnhold {

class ChangeAspectRatioFitterOnResolutionNarrowerThan16To9 final : public engine::Component,
                                                                   public IResponsive,
                                                                   public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ChangeAspectRatioFitterOnResolutionNarrowerThan16To9)

    engine::ui::AspectMode aspectMode = engine::ui::AspectMode::None;

    template <class V>
    void Describe(V& v)
    {
        v("aspectMode", aspectMode);
    }

    void SwitchToResolutionNarrowerThan16To9() override;
    void SwitchToResolutionEqualOrWiderThan16To9() override;

protected:
    void OnStarted() override;

private:
    engine::ui::AspectMode m_StartMode = engine::ui::AspectMode::None;
};

} // namespace durnhold
