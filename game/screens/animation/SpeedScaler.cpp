#include "game/screens/animation/SpeedScaler.h"

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace durnhold {

void SpeedScaler::OnStarted() { engine::async::Scheduler::Main().Start(*this, Scale()); }

void SpeedScaler::Apply(float t)
{
    // The scene's objects scale in the plane; the third axis is the designers' and stays unread.
    Owner().SetLocalScale({StartValue.x + (EndValue.x - StartValue.x) * t, StartValue.y + (EndValue.y - StartValue.y) * t});
}

engine::async::Routine SpeedScaler::Scale()
{
    for (float t = 0.0f; t < 1.0f; t += engine::Time::DeltaTime() * Speed) {
        Apply(t);
        if (!(Speed > 0.0f))
            co_return;
        co_await engine::async::NextFrame{};
    }
    // Ends on its end value, however few frames the scaling took.
    Apply(1.0f);
}

} // namespace durnhold
