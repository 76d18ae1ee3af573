/*
 * Draws the base class's icon with a sprite renderer, which is switched off when the look-up finds
 * nothing.
 */
#include "game/ui/prompts/InputIconSpriteRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace durnhold {

void InputIconSpriteRenderer::OnCreated() { m_Image = Owner().GetComponent<engine::SpriteRenderer>(); }

void InputIconSpriteRenderer::UpdateButtonPrompt()
{
    if (!m_Image)
        m_Image = Owner().GetComponent<engine::SpriteRenderer>();
    const engine::Sprite* icon = nullptr;
    // Runs before the renderer check, so the designers' calls are made even without a renderer.
    const bool found = TryGetIcon(actionName, icon) && icon;
    engine::SpriteRenderer* renderer = m_Image.Get();
    if (!renderer)
        return;
    if (found)
        renderer->SetSprite(icon);
    renderer->SetEnabled(found);
}

} // namespace durnhold
