#pragma once
// Scales its object from StartValue to EndValue when it starts, at Speed per second of scaled time; the
// scaling ends on EndValue.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace durnhold {

class SpeedScaler final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SpeedScaler)

    engine::Vec3 StartValue{0.0f, 0.0f, 0.0f};
    engine::Vec3 EndValue{1.0f, 1.0f, 1.0f};
    float Speed = 1.0f;

    template <class V>
    void Describe(V& v)
    {
        v("StartValue", StartValue);
        v("EndValue", EndValue);
        v("Speed", Speed);
    }

protected:
    void OnStarted() override;

private:
    engine::async::Routine Scale();
    void Apply(float t);
};

} // namespace durnhold
