/*
 * Walks the buttons under a root and freezes those with a ButtonSpriteAnimationBehaviour in their
 * selected look, taking sprite and colour from that component; other buttons are left as they are.
 */
#include "game/ui/mobile/MobileButtons.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PersistentCall.h"
#include "game/ui/animation/ButtonSpriteAnimationBehaviour.h"

namespace durnhold {

void MobileButtons::UseSelectGraphicsOnMobile(engine::SceneObject& root)
{
    std::vector<engine::ui::Button*> buttons;
    root.GetComponentsInChildren(buttons, true);
    for (engine::ui::Button* button : buttons) {
        engine::SceneObject& object = button->Owner();
        auto* animation = object.GetComponent<ButtonSpriteAnimationBehaviour>();
        if (!animation)
            continue;
        // Switched off before the look is applied. The component stays on the object, and its
        // sprite and colour are still read below.
        animation->SetEnabled(false);
        // The path starts at the button's own object; if it leads to no image, the texts are still
        // recoloured.
        engine::SceneObject* imageObject = engine::ui::PersistentCall::Resolve(object, animation->Image);
        if (auto* image = imageObject ? imageObject->GetComponent<engine::ui::Image>() : nullptr)
            image->SetSprite(animation->GetSelectSprite());
        std::vector<engine::ui::Label*> texts;
        object.GetComponentsInChildren(texts, false);
        for (engine::ui::Label* text : texts)
            text->color = animation->GetSelectColor();
    }
}

} // namespace durnhold
