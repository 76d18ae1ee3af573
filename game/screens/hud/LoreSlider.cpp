/*
 * Runs a slideshow as a coroutine started on the main scheduler. Key polling in OnUpdate and the
 * three navigation signals raise one shared flag, anyKeyPress. Slideshow checks that flag between
 * frames and clears it when it acts on it, so several presses within one frame count as one.
 */
#include "game/screens/hud/LoreSlider.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "game/input/interfaces/INavigationInput.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void LoreSlider::Inject(INavigationInput* navInput)
{
    if (!navInput)
        return;
    m_Confirm = navInput->OnConfirm().AddScoped([this] { AnyKeyPress(); });
    m_Cancel = navInput->OnCancel().AddScoped([this] { AnyKeyPress(); });
    m_Start = navInput->OnStart().AddScoped([this] { AnyKeyPress(); });
}

void LoreSlider::OnDisabled()
{
    m_Confirm.Disconnect();
    m_Cancel.Disconnect();
    m_Start.Disconnect();
}

void LoreSlider::OnUpdate()
{
    if (m_Keys.Poll())
        anyKeyPress = true;
}

void LoreSlider::OnStarted()
{
    m_Keys.Prime();
    // Slideshow only activates groups, so they all have to be hidden before it starts.
    for (LoreWindow& window : Windows) {
        for (LoreGroup& group : window.Groups)
            if (engine::SceneObject* o = group.LoreObject.Get(Owner()))
                o->SetActive(false);
        if (engine::SceneObject* o = window.WindowObject.Get(Owner()))
            o->SetActive(false);
    }
    engine::async::Scheduler::Main().Start(*this, Slideshow());
}

engine::async::Routine LoreSlider::Slideshow()
{
    for (LoreWindow& window : Windows) {
        if (engine::SceneObject* o = window.WindowObject.Get(Owner()))
            o->SetActive(true);
        for (LoreGroup& group : window.Groups) {
            if (engine::SceneObject* o = group.LoreObject.Get(Owner()))
                o->SetActive(true);
            // With TimeForShow 1 and frames of 0.4 s the timer reads 0.4, 0.8, 1.2, so the next
            // group comes after three frames.
            for (float timer = 0.0f; timer <= group.TimeForShow;) {
                if (anyKeyPress) {
                    // Cleared here so that one press skips one group and not the ones after it.
                    anyKeyPress = false;
                    break;
                }
                co_await engine::async::NextFrame{};
                timer += engine::Time::DeltaTime();
            }
        }
        // A press during the last group only ends its timer; closing the window takes another.
        while (!anyKeyPress)
            co_await engine::async::NextFrame{};
        anyKeyPress = false;
        if (engine::SceneObject* o = window.WindowObject.Get(Owner()))
            o->SetActive(false);
    }
    if (NextWindow)
        WindowsAggregator::SetWindow(NextWindow->ID(), true);
}

} // namespace durnhold
