/*
 * Shows one of two sprites for the lamp's state and pulses its alpha with a routine. Init belongs
 * before SetAccess: it hides everything but does not stop a running pulse. SetAccess replaces the
 * running pulse with a new one, whose routine hides the other sprite, shows the chosen one and
 * then alternates rises and falls. Objects are looked up by path at each call, so nothing is
 * cached between calls.
 */
#include "game/wall/core/CoreKeyView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"

namespace durnhold {
namespace {
void Show(engine::SceneObject* object, bool state)
{
    if (object)
        object->SetActive(state);
}

void SetAlpha(engine::SpriteRenderer& renderer, float alpha)
{
    engine::Color color = renderer.GetColor();
    color.a = alpha;
    renderer.SetColor(color);
}

// Float steps of dt x speed land a hair short of 1; this much is counted as arrived.
constexpr float ArrivalSlack = 1e-4f;
} // namespace

engine::SpriteRenderer* CoreKeyView::Find(const std::string& path)
{
    engine::SceneObject* object = path.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), path);
    return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::SpriteRenderer* CoreKeyView::AccessRenderer() { return Find(AccessRendererPath); }
engine::SpriteRenderer* CoreKeyView::DeniedRenderer() { return Find(DeniedRendererPath); }

// An empty path means there is no key to show, while for the two renderers it means the lamp's own
// object.
engine::SceneObject* CoreKeyView::KeyObject()
{
    return KeyObjectPath.empty() ? nullptr : engine::ui::PersistentCall::Resolve(Owner(), KeyObjectPath);
}

bool CoreKeyView::IsPulsing() const { return engine::async::Scheduler::Main().IsRunning(m_Fade); }

float CoreKeyView::PulseSpeed()
{
    if (Speed > 0.0f)
        return Speed;
    // The flag keeps repeated SetAccess calls from logging the same bad value again.
    if (!m_SpeedReported) {
        m_SpeedReported = true;
        Log::e(fmt::format("CoreKeyView on \"{}\": field 'Speed' is {}, it must be above 0; 1 is used", Owner().Name(), Speed));
    }
    return 1.0f;
}

void CoreKeyView::Init()
{
    if (engine::SpriteRenderer* access = AccessRenderer())
        Show(&access->Owner(), false);
    if (engine::SpriteRenderer* denied = DeniedRenderer())
        Show(&denied->Owner(), false);
    Show(KeyObject(), false);
}

void CoreKeyView::SetAccess(bool access)
{
    Show(KeyObject(), access);
    // The old pulse has to end first, or two routines would write alpha in the same frames. This
    // also happens when the new look turns out to be missing, which leaves the lamp without a
    // pulse.
    engine::async::Scheduler::Main().Stop(m_Fade);
    engine::SpriteRenderer* renderer = access ? AccessRenderer() : DeniedRenderer();
    if (!renderer) {
        Log::e(fmt::format("CoreKeyView on \"{}\": field '{}': no sprite renderer at \"{}\"", Owner().Name(),
                           access ? "AccessRenderer" : "DeniedRenderer", access ? AccessRendererPath : DeniedRendererPath));
        return;
    }
    m_Fade = engine::async::Scheduler::Main().Start(*this, FadeRoutine(engine::Ref<engine::SpriteRenderer>(renderer)));
}

engine::async::Routine CoreKeyView::FadeRoutine(engine::Ref<engine::SpriteRenderer> renderer)
{
    engine::SpriteRenderer* shown = renderer.Get();
    engine::SpriteRenderer* other = shown == AccessRenderer() ? DeniedRenderer() : AccessRenderer();
    // Both paths may lead to the same sprite; the second test keeps it from being treated as the
    // look to hide.
    if (other && other != shown)
        Show(&other->Owner(), false);
    Show(&shown->Owner(), true);
    SetAlpha(*shown, MinAlpha);
    const float speed = PulseSpeed();
    // Tested only between full pulses: a rise that has begun is followed by its fall before the
    // state is looked at again.
    while (IsActiveAndEnabled()) {
        for (int direction = 0; direction < 2; ++direction) {
            float t = 0.0f;
            while (t < 1.0f) {
                co_await engine::async::NextFrame{};
                // At speed 2 and frames of 0.1 s, t grows by 0.2 and a rise takes 5 frames.
                t += engine::Time::DeltaTime() * speed;
                if (t >= 1.0f - ArrivalSlack)
                    t = 1.0f;
                // The sprite can be destroyed while the routine waits for a frame, so the Ref is
                // asked again after each wait.
                engine::SpriteRenderer* r = renderer.Get();
                if (!r)
                    co_return;
                const float k = direction == 0 ? t : 1.0f - t;
                // With MinAlpha 0.2, k = 0 gives 0.2, k = 0.5 gives 0.6 and k = 1 gives full
                // alpha.
                SetAlpha(*r, MinAlpha + (1.0f - MinAlpha) * k);
            }
        }
    }
}

} // namespace durnhold
