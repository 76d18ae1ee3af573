/*
 * Forwards each highlight change to a sprite animation found once at creation, after the button
 * element has handled the change; without such an animation it behaves as a plain button element.
 */
#include "game/ui/gamepad/kinds/GamepadSelectable_ButtonSpriteAnimation.h"

#include "engine/core/SceneObject.h"
#include "game/ui/animation/ButtonSpriteAnimationBehaviour.h"

namespace durnhold {

void GamepadSelectable_ButtonSpriteAnimation::OnCreated()
{
    GamepadSelectable_Button::OnCreated();
    m_Animation = Owner().GetComponentInChildren<ButtonSpriteAnimationBehaviour>(true);
}

void GamepadSelectable_ButtonSpriteAnimation::SetSelected(bool selected, bool selectedViaMouse)
{
    GamepadSelectable_Button::SetSelected(selected, selectedViaMouse);
    if (ButtonSpriteAnimationBehaviour* animation = m_Animation.Get())
        animation->SetSelect(selected);
}

} // namespace durnhold
