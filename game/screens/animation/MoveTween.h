#pragma once
// Moves a rectangle's local position to ToPosition along MoveCurve at Speed per second of scaled time, one
// move at a time. Move is wired to a control or animation event in the template.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/AnimationCurve.h"
#include "game/screens/ScreenRefs.h"

namespace durnhold {

class MoveTween final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(MoveTween)

    ObjectPath Target; // empty: its own object
    engine::AnimationCurve MoveCurve;
    float Speed = 1.0f;
    engine::Vec2 ToPosition;

    void Move();
    bool IsMoving() const { return isMoving; }

    template <class V>
    void Describe(V& v)
    {
        v("Target", Target.Path);
        v("MoveCurve", MoveCurve);
        v("Speed", Speed);
        v("ToPosition", ToPosition);
    }

private:
    engine::async::Routine Moving();
    engine::SceneObject* TargetObject();

    bool isMoving = false;
};

} // namespace durnhold
