#pragma once
// The day bar: the slider follows the clock's day progress, the bar is made taller once, at start, by the
// relic time bonus, and at night its images pulse between white and the effect colour until the next day.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "game/screens/ScreenRefs.h"
#include "game/screens/talents/TalentUI.h"

namespace engine::ui {
class Image;
class RectTransform;
class Slider;
} // namespace engine::ui

namespace durnhold {

class TimeEntity;

class DayUI final : public TalentUI, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DayUI)

    PathRef<engine::ui::RectTransform> ProgressFilling, BackgroundFilling;
    PathRef<engine::ui::Slider> ProgressSlider; // empty: the slider on its own object
    float Multiplier = 0.25f;
    std::vector<std::string> WaveEffectImage; // paths of the images that pulse at night
    engine::Color WaveEffectColor{1.0f, 0.3f, 0.3f, 1.0f};
    float WaveEffectSpeed = 1.0f; // one way per second at 1

    void Inject(TalentInjectUI* talentInjectUI, TimeEntity* time)
    {
        TalentUI::Inject(talentInjectUI);
        TimeEntity_ = time;
    }

    void Init();
    void Tick(float progress);
    void UpdateMaxValue();
    void StartWaveEffect(int day);
    void StopWaveEffect();
    bool IsWaveEffectRunning() const { return engine::async::Scheduler::Main().IsRunning(WaveCoroutine); }

    template <class V>
    void Describe(V& v)
    {
        DescribeTalent(v);
        v("ProgressFilling", ProgressFilling.Path);
        v("BackgroundFilling", BackgroundFilling.Path);
        v("ProgressSlider", ProgressSlider.Path);
        v("Multiplier", Multiplier);
        v("WaveEffectImage", WaveEffectImage);
        v("WaveEffectColor", WaveEffectColor);
        v("WaveEffectSpeed", WaveEffectSpeed);
    }

protected:
    void OnSetDescription(TalentDescription&) override {}
    void OnStarted() override { Init(); }
    void OnDestroyed() override;

private:
    engine::async::Routine WaveEffect();
    void PaintWave(float step);
    void ResolveImages();

    TimeEntity* TimeEntity_ = nullptr;
    engine::async::RoutineHandle WaveCoroutine;
    std::vector<engine::Ref<engine::ui::Image>> m_Images;
    bool m_ImagesResolved = false;
    engine::ScopedConnection m_DayStarted, m_DayEnded, m_DayTick;
};

} // namespace durnhold
