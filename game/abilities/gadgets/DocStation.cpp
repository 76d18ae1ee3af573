/*
 * Presents a station's state through animator triggers, a link sprite stretched toward a target,
 * and an idle sound. ShowLink may be called again and again with a new offset: it re-places the
 * sprite each time but starts the sound once. HideLink and OnDestroyed end that sound through its
 * stop source.
 */
#include "game/abilities/gadgets/DocStation.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"

namespace durnhold {

void DocStation::Init(engine::SceneObject& spawnPoint, const DocStationDescription& description)
{
    m_Description = &description;
    InitGadget(spawnPoint);
    // Keeps the link hidden until the first ShowLink.
    if (engine::SpriteRenderer* link = Link())
        link->SetEnabled(false);
}

engine::SpriteRenderer* DocStation::Link() const
{
    engine::SceneObject* object = LinkPath.empty() ? nullptr : engine::ui::PersistentCall::Resolve(Owner(), LinkPath);
    return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

bool DocStation::IsLinkShown() const
{
    const engine::SpriteRenderer* link = Link();
    return link && link->Enabled();
}

void DocStation::SetActive(bool state)
{
    if (engine::Animator* animator = Owner().GetComponent<engine::Animator>())
        animator->SetTrigger(state ? DeployTrigger : DeactivateTrigger);
}

void DocStation::ShowLink(engine::Vec2 d)
{
    engine::SpriteRenderer* link = Link();
    if (link && !link->Enabled())
        link->SetEnabled(true);
    // A held stop source marks the sound as started. This comes before the link check, so a
    // station without a link sprite still gets its sound.
    if (!m_IdleAudio) {
        Log::e("Play sound");
        m_IdleAudio.emplace();
        AdvancedAudioManager::Play(IdleSound, AudioContext::Default(), false, m_IdleAudio->get_token());
    }
    if (!link)
        return;
    // The sprite's pivot sits that far along the link (0: at the station), turned along it.
    const engine::Sprite* sprite = link->GetSprite();
    const float along = sprite ? sprite->Pivot.x : 0.5f;
    // With d = (3, 4) and a pivot of 0.5, the sprite sits at the station plus (1.5, 2), turned
    // about 53 degrees.
    link->Owner().SetPosition(Position() + engine::Vec2{d.x * along, d.y * along});
    link->Owner().SetRotation(std::atan2(d.y, d.x) * 57.29578f);
    const engine::Vec2 size = link->Size();
    // Only the width follows the distance: a length of 5 gives about 8.33, which the 0.6 scale
    // brings back to 5 world units.
    link->SetSize({d.Length() * PPUCoef, size.y});
}

void DocStation::HideLink()
{
    if (engine::SpriteRenderer* link = Link(); link && link->Enabled())
        link->SetEnabled(false);
    if (m_IdleAudio) {
        // The stop has to be requested before the reset, because destroying a stop source does not
        // signal its tokens.
        m_IdleAudio->request_stop();
        m_IdleAudio.reset();
        Log::e("Stop sound");
    }
}

void DocStation::ShowRuinFx()
{
    const engine::Vec2 at = Position();
    if (FxRuin)
        engine::templates::Instantiate(*FxRuin, Owner().OwnerScene(), at, 0.0f, nullptr);
    AdvancedAudioManager::Play(FxRuinSound, AudioContext(at, true));
}

void DocStation::OnDestroyed()
{
    if (m_IdleAudio) {
        m_IdleAudio->request_stop();
        m_IdleAudio.reset();
    }
    // The base still has to release the trigger and the handle connections.
    CarriedGadgetView::OnDestroyed();
}

} // namespace durnhold
