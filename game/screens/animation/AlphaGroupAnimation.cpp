#include "game/screens/animation/AlphaGroupAnimation.h"

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace durnhold {

void AlphaGroupAnimation::OnCreated() { Group = Owner().GetComponent<engine::ui::CanvasGroup>(); }

void AlphaGroupAnimation::OnEnabled()
{
    if (engine::ui::CanvasGroup* g = Group.Get())
        g->SetAlpha(0.0f);
    engine::async::Scheduler::Main().Start(*this, Fade());
}

engine::async::Routine AlphaGroupAnimation::Fade()
{
    // The last frame below t = 1 would leave the group short of its end value (a fast fade would stay on the
    // start value): the end value is written when t gets there.
    for (float t = 0.0f; t < 1.0f; t += engine::Time::DeltaTime() * Speed) {
        if (engine::ui::CanvasGroup* g = Group.Get())
            g->SetAlpha(StartValue + t * (EndValue - StartValue));
        if (!(Speed > 0.0f))
            co_return;
        co_await engine::async::NextFrame{};
    }
    if (engine::ui::CanvasGroup* g = Group.Get())
        g->SetAlpha(EndValue);
}

} // namespace durnhold
