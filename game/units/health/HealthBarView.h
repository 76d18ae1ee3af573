#pragma once
// A slider bar bound to one health: it follows every change, death and resurrection of that health.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/units/health/HealthEntity.h"

namespace engine::ui {
class Slider;
}

namespace durnhold {

class HealthChangeContext;

class HealthBarView final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(HealthBarView)

    std::string HealthSliderPath; // the child holding the slider; empty: this object

    template <class V>
    void Describe(V& v)
    {
        v("HealthSlider", HealthSliderPath);
    }

    void Init(HealthEntity& healthEntity);
    HealthEntity* BoundHealth() const { return m_HealthEntity.Get(); }
    engine::ui::Slider* HealthSlider() const;

private:
    void Refresh(const HealthChangeContext* context);
    void Show();

    engine::Ref<HealthEntity> m_HealthEntity;
    engine::ScopedConnection m_Changed;
    engine::ScopedConnection m_Death;
    engine::ScopedConnection m_Resurrection;
};

} // namespace durnhold
