#pragma once
// A button element whose highlight also drives the button's sprite feedback (the first one on its object or
// below it, inactive ones included), so the pad shows the look the pointer shows.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "game/ui/animation/ButtonSpriteAnimationBehaviour.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_Button.h"

namespace durnhold {

class GamepadSelectable_ButtonSpriteAnimation : public GamepadSelectable_Button {
public:
    DURN_DESCRIBABLE(GamepadSelectable_ButtonSpriteAnimation)

    ButtonSpriteAnimationBehaviour* buttonSpriteAnimation() const { return m_Animation.Get(); }

    void SetSelected(bool selected, bool selectedViaMouse) override;

    template <class V>
    void Describe(V& v)
    {
        DescribeButton(v);
    }

protected:
    void OnCreated() override;

private:
    engine::Ref<ButtonSpriteAnimationBehaviour> m_Animation;
};

} // namespace durnhold
