/*
 * A coroutine started on each enable rewrites the object's scale every frame from ScaleAt.
 */
#include "game/screens/mobile/RectTransformPulse.h"

#include <cmath>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace durnhold {

float RectTransformPulse::ScaleAt(double elapsed) const
{
    // With the defaults the scale stays within 0.05 of the initial one, and a cycle takes about
    // 3.14 seconds (2 pi / 2).
    return m_InitialScale + amplitude * std::cos(shift + ThreeHalfPi + static_cast<float>(elapsed) * speed);
}

void RectTransformPulse::OnEnabled()
{
    // Read on the first enable only; a later read could take a size in mid-pulse as the new base.
    if (!m_HasInitial) {
        m_HasInitial = true;
        m_InitialScale = Owner().LocalScale().x;
    }
    engine::async::Scheduler::Main().Start(*this, Pulse());
}

engine::async::Routine RectTransformPulse::Pulse()
{
    const double start = engine::Time::TimeSinceStart();
    for (;;) {
        const float s = ScaleAt(engine::Time::TimeSinceStart() - start);
        Owner().SetLocalScale({s, s});
        co_await engine::async::NextFrame{};
    }
}

} // namespace durnhold
