#pragma once
// Kicks an animator whenever its object is enabled: fires the trigger Key, or sets the boolean Key to true.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/screens/ScreenRefs.h"

namespace engine {
class Animator;
}

namespace durnhold {

class SetAnimationOnEnable final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SetAnimationOnEnable)

    PathRef<engine::Animator> Animator; // empty: the animator on its own object
    std::string Key;
    bool IsTrigger = false;

    template <class V>
    void Describe(V& v)
    {
        v("Animator", Animator.Path);
        v("Key", Key);
        v("IsTrigger", IsTrigger);
    }

protected:
    void OnEnabled() override;
};

} // namespace durnhold
