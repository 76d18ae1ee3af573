/*
 * Resolves the image from its path and hands it the sprite; an image that is not found changes
 * nothing.
 */
#include "game/screens/mobile/SwitchSpriteOnMobile.h"

#include "engine/ui/Image.h"
#include "game/screens/ScreenRefs.h"

namespace durnhold {

void SwitchSpriteOnMobile::OnStarted()
{
    if (auto* target = ResolveComponent<engine::ui::Image>(Owner(), image, true))
        target->SetSprite(sprite);
}

} // namespace durnhold
