#pragma once
// The Spider's hull bar: the slider shows current / maximum of the hull's health, and the bar grows taller
// when the maximum grows by 1 % or more over the maximum it was bound at.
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

class HubHealthUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(HubHealthUI)

    PathRef<engine::ui::RectTransform> FillingProgressImage, BackGroundFilling;
    PathRef<engine::ui::Slider> ProgressSlider; // empty: the slider on its own object
    float Multiplier = 0.25f;

    void Inject(SpiderEntity* spider);
    // Binds to the Spider's hull health (again: one subscription of each kind stays).
    void WorldEntityOnChangeGameZone();
    // Listens to this hull health from now on.
    void Bind(HealthEntity& hull);
    void OnHubHealthChanged();
    void OnUpdateMaxHealth();

    HealthEntity* CurrentHealthEntity() const { return m_Current; }
    float LastMax() const { return m_LastMax; }

    template <class V>
    void Describe(V& v)
    {
        v("FillingProgressImage", FillingProgressImage.Path);
        v("BackGroundFilling", BackGroundFilling.Path);
        v("ProgressSlider", ProgressSlider.Path);
        v("Multiplier", Multiplier);
    }

protected:
    void OnStarted() override { WorldEntityOnChangeGameZone(); }
    void OnDestroyed() override;

private:
    SpiderEntity* Spider_ = nullptr;
    HealthEntity* m_Current = nullptr;
    float m_LastMax = 0.0f;     // the maximum at binding
    float m_LastApplied = 0.0f; // the maximum the bar last grew for
    engine::ScopedConnection m_Changed, m_Death, m_MaxChanged;
};

} // namespace durnhold
