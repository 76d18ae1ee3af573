/*
 * Runs one scheduled move at a time, with isMoving held from Move until the routine ends.
 */
#include "game/screens/animation/MoveTween.h"

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace durnhold {

engine::SceneObject* MoveTween::TargetObject() { return Target.Path.empty() ? &Owner() : Target.Get(Owner()); }

void MoveTween::Move()
{
    if (isMoving || !Owner().ActiveInHierarchy())
        return;
    isMoving = true;
    engine::async::Scheduler::Main().Start(*this, Moving());
}

engine::async::Routine MoveTween::Moving()
{
    engine::SceneObject* target = TargetObject();
    const engine::Vec2 start = target ? target->LocalPosition() : engine::Vec2{};
    // A Speed of 0 or less skips the loop, so the target jumps to the end.
    for (float t = 0.0f; t < 1.0f && Speed > 0.0f; t += engine::Time::DeltaTime() * Speed) {
        // From x 0 to 100, a curve value of 0.25 gives 25. The target is fetched anew because it
        // may be destroyed between frames.
        if (engine::SceneObject* o = TargetObject())
            o->SetLocalPosition(start + (ToPosition - start) * MoveCurve.Evaluate(t));
        co_await engine::async::NextFrame{};
    }
    if (engine::SceneObject* o = TargetObject())
        o->SetLocalPosition(start + (ToPosition - start) * MoveCurve.Evaluate(1.0f));
    isMoving = false;
}

} // namespace durnhold
