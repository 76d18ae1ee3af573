#pragma once
// Turns a unit's view to face the way it moves: every physics step, a move of at least 0.01 world units along
// its axis (x, or y with IsYAxis) mirrors the view on that axis when it goes down while IsRight is clear or up
// while it is set. The last position follows every step, so a slow drift never turns it.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class XScaleMoveView : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(XScaleMoveView)

    static constexpr float FlipDistance = 0.01f; // world units per physics step

    bool IsYAxis = false;
    bool IsRight = false;      // the current facing
    float LastPosition = 0.0f; // world units along the axis at the last step

    // One physics step's check.
    void Step();

    template <class V>
    void Describe(V& v)
    {
        v("IsYAxis", IsYAxis);
        v("IsRight", IsRight);
        v("LastPosition", LastPosition);
    }

protected:
    void OnFixedUpdate() override { Step(); }

private:
    void Flip();
};

} // namespace durnhold
