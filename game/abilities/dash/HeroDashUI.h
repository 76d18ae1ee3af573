#pragma once
// The small bar the hero carries while the dash is unlocked: its width shows the dash's progress, from
// ProgresValue.x at 0 to ProgresValue.y at 1, its height unchanged.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"

namespace engine {
class SpriteRenderer;
}

namespace durnhold {

class HeroDashEntity;

class HeroDashUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(HeroDashUI)

    std::string PanelPath = "Panel";          // shown once the dash is unlocked
    std::string ProgresBarPath = "Panel/Bar"; // its width shows the progress
    engine::Vec2 ProgresValue{0.0f, 0.9f};    // the bar's width at progress 0 and at 1

    template <class V>
    void Describe(V& v)
    {
        v("Panel", PanelPath);
        v("ProgresBar", ProgresBarPath);
        v("ProgresValue", ProgresValue);
    }

    void Init(HeroDashEntity& heroDash);
    void UpdateProgress(float progress);
    float BarWidthNow() const;

protected:
    void OnDestroyed() override { m_Progress.Disconnect(); }

private:
    engine::SpriteRenderer* Bar() const;

    engine::ScopedConnection m_Progress;
};

} // namespace durnhold
