/*
 * Shows a bomb's state: a coroutine alternates the sprite's colour until its stop source is
 * triggered, and the explosion spawns an effect and plays a sound. Init has to come first, since
 * it supplies the description holding the sound and the colour that StopRenderTickable restores.
 */
#include "game/abilities/gadgets/BombView.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/PersistentCall.h"
#include "game/abilities/gadgets/BombDescription.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/spider/effects/FxExplosion.h"

namespace durnhold {

engine::SpriteRenderer* BombView::Renderer() const
{
    engine::SceneObject* object = RendererPath.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), RendererPath);
    return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void BombView::Init(engine::SceneObject& bombSpawner, const BombDescription& description)
{
    m_Description = &description;
    InitGadget(bombSpawner);
    if (engine::SpriteRenderer* renderer = Renderer())
        m_StartColor = renderer->GetColor();
}

void BombView::OnDestroyed()
{
    StopRenderTickable();
    CarriedGadgetView::OnDestroyed();
}

void BombView::RenderTickable()
{
    // Ends an earlier flash and restores the colour first; otherwise Flash could read red as its
    // starting colour and never show the change.
    StopRenderTickable();
    m_Flashing.emplace();
    m_FlashTask = Flash(m_Flashing->get_token());
}

void BombView::StopRenderTickable()
{
    if (m_Flashing) {
        m_Flashing->request_stop();
        m_Flashing.reset();
        if (engine::SpriteRenderer* renderer = Renderer())
            renderer->SetColor(m_StartColor);
    }
}

// Real time: a bomb counting down flashes on while the game is paused.
engine::async::Task<void> BombView::Flash(std::stop_token token)
{
    const engine::SpriteRenderer* first = Renderer();
    const engine::Color start = first ? first->GetColor() : m_StartColor;
    for (int i = 0;; ++i) {
        engine::SpriteRenderer* renderer = Renderer();
        // Checked again after each delay, since the sprite may have gone or the object been
        // switched off meanwhile.
        if (!renderer || !Owner().ActiveInHierarchy() || !Enabled())
            co_return;
        // Even steps show the starting colour and odd ones red: red first appears after 0.3 s, the
        // starting colour returns at 0.6 s.
        renderer->SetColor(i % 2 == 1 ? FlashColor : start);
        co_await engine::async::Delay(FlashStep, token);
    }
}

void BombView::RenderExplosion(float radius)
{
    const engine::Vec2 at = Position();
    // The effect gets no parent, so it does not go with the bomb's object, which BombEntity
    // destroys right after this call.
    if (Fx)
        if (auto* fx = engine::templates::Instantiate(*Fx, Owner().OwnerScene(), at, 0.0f, nullptr).GetComponent<FxExplosion>())
            fx->BlowUp(radius);
    if (m_Description)
        AdvancedAudioManager::Play(m_Description->ExplosionSound, AudioContext(at, true));
}

} // namespace durnhold
