/*
 * Drives the day bar from the clock's events. Init looks up the images, subscribes, shows the
 * current progress and grows the bar. The end of a day starts a routine that repaints the images
 * every frame; the start of the next day, or destruction, stops it and turns them white again.
 */
#include "game/screens/hud/DayUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/time/TimeEntity.h"
#include "game/screens/hud/BarGrowth.h"

namespace durnhold {

void DayUI::Init()
{
    ResolveImages(); // now, as the HUD starts: the night's first frame paints them and allocates nothing
    if (TimeEntity_) {
        m_DayStarted = TimeEntity_->OnDayStarted.AddScoped([this] { StopWaveEffect(); });
        m_DayEnded = TimeEntity_->OnDayEnded.AddScoped([this](int day) { StartWaveEffect(day); });
        m_DayTick = TimeEntity_->OnDayTick.AddScoped([this](float progress) { Tick(progress); });
        // Shows the present progress at once instead of waiting for the first tick.
        Tick(TimeEntity_->TimeProgress());
    }
    UpdateMaxValue();
}

void DayUI::Tick(float progress)
{
    if (engine::ui::Slider* s = ProgressSlider.Get(Owner(), true))
        s->SetValueWithoutNotify(progress);
}

// GrowBar works from the present height, so each further call would make the bar taller again.
void DayUI::UpdateMaxValue()
{
    if (!TimeEntity_)
        return;
    const float day = TimeEntity_->TimeDayInSeconds();
    const float extra = TimeEntity_->AdditiveTime();
    engine::ui::RectTransform* background = BackgroundFilling.Get(Owner());
    engine::ui::RectTransform* fill = ProgressFilling.Get(Owner());
    // A day of no length would divide by zero: the bar keeps its height.
    if (!background || !fill || !(day > 0.0f) || extra == 0.0f)
        return;
    // With a multiplier of 0.25, 60 s extra on a 300 s day gives 0.25 * 0.2 = 0.05, a bar 5%
    // taller.
    GrowBar(*background, *fill, Multiplier * (extra / day));
}

void DayUI::ResolveImages()
{
    if (m_ImagesResolved)
        return;
    // Set before the lookups, so paths that find nothing are not searched again on every frame.
    m_ImagesResolved = true;
    m_Images.reserve(WaveEffectImage.size());
    for (const std::string& path : WaveEffectImage)
        if (engine::ui::Image* image = ResolveComponent<engine::ui::Image>(Owner(), path))
            m_Images.emplace_back(image);
}

void DayUI::PaintWave(float step)
{
    ResolveImages();
    const float f = engine::Clamp01(step);
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // Blends each channel linearly, from white at 0 to the effect colour at 1: a channel of 0.3 at
    // step 0.5 becomes 1 - 0.7 * 0.5 = 0.65.
    const engine::Color c{white.r + (WaveEffectColor.r - white.r) * f, white.g + (WaveEffectColor.g - white.g) * f,
                          white.b + (WaveEffectColor.b - white.b) * f, white.a + (WaveEffectColor.a - white.a) * f};
    for (const auto& image : m_Images)
        if (engine::ui::Image* i = image.Get())
            i->color = c;
}

void DayUI::StartWaveEffect(int)
{
    // A second start would overwrite the handle of the running routine, which could then no longer
    // be stopped through it.
    if (IsWaveEffectRunning() || !Owner().ActiveInHierarchy())
        return;
    WaveCoroutine = engine::async::Scheduler::Main().Start(*this, WaveEffect());
}

engine::async::Routine DayUI::WaveEffect()
{
    float step = 0.0f, direction = 1.0f;
    for (;;) {
        PaintWave(step);
        // Hands control back until the next frame; the loop has no end of its own and runs until
        // it is stopped.
        co_await engine::async::NextFrame{};
        step += engine::Time::DeltaTime() * direction * WaveEffectSpeed;
        // Turns round at either end: 0.98 + 0.05 gives 1.03, which is clamped to 1 before the step
        // walks back down.
        if (step >= 1.0f || step <= 0.0f) {
            step = engine::Clamp01(step);
            direction = -direction;
        }
    }
}

void DayUI::StopWaveEffect()
{
    if (!IsWaveEffectRunning())
        return;
    engine::async::Scheduler::Main().Stop(WaveCoroutine);
    WaveCoroutine = {};
    PaintWave(0.0f);
}

void DayUI::OnDestroyed()
{
    m_DayStarted.Disconnect();
    m_DayEnded.Disconnect();
    m_DayTick.Disconnect();
    // The routine paints through this object's members, so it must not outlive the component.
    StopWaveEffect();
}

} // namespace durnhold
