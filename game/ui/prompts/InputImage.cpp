/*
 * Hands the given sprite, null included, to the object's image, which is found on first use and
 * then kept.
 */
#include "game/ui/prompts/InputImage.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace durnhold {

void InputImage::SetImage(const engine::Sprite* sprite)
{
    if (!m_Image)
        m_Image = Owner().GetComponent<engine::ui::Image>();
    if (engine::ui::Image* image = m_Image.Get())
        image->SetSprite(sprite);
}

} // namespace durnhold
