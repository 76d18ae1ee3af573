#pragma once
// A gentle pulse of its rectangle's scale, on scaled game time (it stands still while the game is paused):
// initial + amplitude x cos(shift + 3 pi / 2 + elapsed x speed), so with no shift it starts at its size.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"

namespace durnhold {

class RectTransformPulse final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(RectTransformPulse)

    static constexpr float ThreeHalfPi = 4.712389f;

    float shift = 0.0f;
    float amplitude = 0.05f;
    float speed = 2.0f;

    template <class V>
    void Describe(V& v)
    {
        v("shift", shift);
        v("amplitude", amplitude);
        v("speed", speed);
    }

    float ScaleAt(double elapsed) const;

protected:
    void OnEnabled() override;

private:
    engine::async::Routine Pulse();

    bool m_HasInitial = false;
    float m_InitialScale = 1.0f;
};

} // namespace durnhold
