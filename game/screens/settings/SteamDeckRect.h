#pragma once
// Handheld-layout scaling of its own rectangle's size: times SizeMultiplier while the flag is on. A menu
// rectangle enabled while the flag is off does not follow a later switch-on.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/screens/settings/SteamDeckScaling.h"

namespace engine::ui {
class RectTransform;
}

namespace durnhold {

class SteamDeckRect final : public SteamDeckScaling, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SteamDeckRect)

    float SizeMultiplier = 1.5f;

    template <class V>
    void Describe(V& v)
    {
        DescribeScaling(v);
        v("SizeMultiplier", SizeMultiplier);
    }

protected:
    bool SubscribesOnlyWhenOn() const override { return true; }
    void Capture() override;
    void Scale(bool on) override;

private:
    engine::Ref<engine::ui::RectTransform> m_Rect;
    engine::Vec2 m_Base;
};

} // namespace durnhold
