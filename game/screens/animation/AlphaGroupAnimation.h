#pragma once
// Fades the canvas group on its object from StartValue to EndValue each time it is enabled, at Speed per
// second of scaled time; the fade ends on EndValue.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class CanvasGroup;
}

namespace durnhold {

class AlphaGroupAnimation final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(AlphaGroupAnimation)

    float StartValue = 0.0f;
    float EndValue = 1.0f;
    float Speed = 1.0f; // of t per second

    template <class V>
    void Describe(V& v)
    {
        v("StartValue", StartValue);
        v("EndValue", EndValue);
        v("Speed", Speed);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    engine::async::Routine Fade();

    engine::Ref<engine::ui::CanvasGroup> Group;
};

} // namespace durnhold
