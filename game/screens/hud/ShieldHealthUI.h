#pragma once
// The Spider's shield bar: the slider shows current / maximum of the shield, and the bar grows taller with
// each larger maximum above the default 20. A machine without a shield leaves it untouched.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/screens/ScreenRefs.h"

namespace engine::ui {
class RectTransform;
class Slider;
} // namespace engine::ui

namespace durnhold {

class HealthEntity;
class SpiderEntity;

class ShieldHealthUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ShieldHealthUI)

    static constexpr float DefaultShieldMax = 20.0f;

    PathRef<engine::ui::RectTransform> ProgressFilling, BackgroundFilling;
    PathRef<engine::ui::Slider> ProgressSlider; // empty: the slider on its own object
    float Multiplier = 0.25f;

    void Inject(SpiderEntity* spider) { Spider_ = spider; }
    void Refresh();
    // Listens to this shield from now on.
    void Watch(HealthEntity& shield);
    void OnUpdateMaxHp();

    template <class V>
    void Describe(V& v)
    {
        v("ProgressFilling", ProgressFilling.Path);
        v("BackgroundFilling", BackgroundFilling.Path);
        v("ProgressSlider", ProgressSlider.Path);
        v("Multiplier", Multiplier);
    }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    SpiderEntity* Spider_ = nullptr;
    HealthEntity* m_Watched = nullptr;
    float m_LastApplied = 0.0f; // the maximum the bar last grew for
    engine::ScopedConnection m_Changed, m_Death, m_MaxChanged;
};

} // namespace durnhold
