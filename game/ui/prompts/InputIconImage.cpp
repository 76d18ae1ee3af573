/*
 * Draws the base class's icon in a UI image and sets the fitter's ratio from the sprite's pixel
 * size on each update.
 */
#include "game/ui/prompts/InputIconImage.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"

namespace durnhold {

void InputIconImage::OnCreated() { m_Image = Owner().GetComponent<engine::ui::Image>(); }

void InputIconImage::UpdateButtonPrompt()
{
    // Looked up again while empty, for instance when the image was added after OnCreated.
    if (!m_Image)
        m_Image = Owner().GetComponent<engine::ui::Image>();
    engine::ui::Image* image = m_Image.Get();
    const engine::Sprite* icon = nullptr;
    const bool found = TryGetIcon(actionName, icon) && icon;
    if (found && image)
        image->SetSprite(icon);
    if (!m_AspectRatioFitter) {
        engine::ui::AspectRatioFitter* fitter = Owner().GetComponent<engine::ui::AspectRatioFitter>();
        m_AspectRatioFitter = fitter ? fitter : &Owner().AddComponent<engine::ui::AspectRatioFitter>();
    }
    // Zero height would divide by zero, so the former ratio stays; a 128 by 64 sprite gives 2.0.
    if (found && m_AspectRatioFitter && icon->PixelSize.y > 0) {
        m_AspectRatioFitter->Mode = engine::ui::AspectMode::WidthControlsHeight;
        m_AspectRatioFitter->AspectRatio = static_cast<float>(icon->PixelSize.x) / static_cast<float>(icon->PixelSize.y);
    }
    // Without an icon the image hides and keeps its old sprite.
    if (image)
        image->SetEnabled(found);
    // Set without an icon too: it records that an update ran.
    _imageWasUpdatedOnce = true;
}

} // namespace durnhold
