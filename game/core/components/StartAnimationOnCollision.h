#pragma once
// Fires an animator trigger when asked: the Dust flight calls it when a particle reaches the hero or its
// flight time runs out.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class StartAnimationOnCollision final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(StartAnimationOnCollision)

    std::string TriggerKey;
    std::string Animator; // path from this object to the animator's; empty: this object

    template <class V>
    void Describe(V& v)
    {
        v("TriggerKey", TriggerKey);
        v("Animator", Animator);
    }

    void StartAnimation();
};

} // namespace durnhold
