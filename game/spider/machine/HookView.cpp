/*
 * Swaps the sprite on a renderer looked up once at creation: the wall picture at start, the flight
 * picture when Spider's HookReturn calls Disable. A missing renderer is skipped.
 */
#include "game/spider/machine/HookView.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace durnhold {

void HookView::OnCreated() { m_Renderer = Owner().GetComponent<engine::SpriteRenderer>(); }

void HookView::OnStarted()
{
    if (engine::SpriteRenderer* renderer = m_Renderer.Get())
        renderer->SetSprite(HookWall);
}

void HookView::Disable()
{
    if (engine::SpriteRenderer* renderer = m_Renderer.Get())
        renderer->SetSprite(HookAir);
}

engine::SpriteRenderer* HookView::Renderer() const { return m_Renderer.Get(); }

} // namespace durnhold
