/*
 * Takes loose resources that touch the trigger out of the world and announces them through the
 * scrap provider. The provider calls back OnScrap on the view registered in OnCreated, so
 * announcements made elsewhere run the animation and sound too.
 */
#include "game/wall/scrap/Harvest.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/wall/loot/ResourceEntity.h"

namespace durnhold {

void Harvest::OnCreated()
{
    if (m_Scrap)
        m_Scrap->InitView(this);
    m_Trigger.Listen(TriggerRelayLink::Find(Owner(), TriggerPath), this);
    m_Audio = AudioContext(Owner().Position(), true);
    m_Scrapped.reserve(1);
}

void Harvest::OnDestroyed()
{
    m_Trigger.Release();
    // Another machine may have registered since, and its registration must stay.
    if (m_Scrap && m_Scrap->Harvest() == this)
        m_Scrap->InitView(nullptr);
}

void Harvest::OnScrap()
{
    if (auto* animator = Owner().GetComponent<engine::Animator>())
        animator->SetTrigger(AnimationTriggerKey);
    if (Clip.Clip)
        AdvancedAudioManager::Play(Clip, m_Audio);
}

void Harvest::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collision)
{
    if (!m_World || !m_Scrap || !LayerMaskExtensions::Contains(ResourceLayer, collision))
        return;
    ResourceEntity* resource = m_World->GetResourceAtPosition(collision.Owner().Position());
    if (!resource)
        return;
    m_Scrapped.clear();
    m_Scrapped.push_back(resource->Description());
    m_Scrap->NotifyScrap(m_Scrapped);
    m_Scrapped.clear();
    // The description is announced before the entity is disposed of. The erase drops the list's
    // own entry, so resource must not be followed afterwards; the lambda only compares its
    // address.
    resource->Dispose();
    auto& loot = m_World->LevelResources();
    loot.erase(std::remove_if(loot.begin(), loot.end(), [resource](const auto& item) { return item.get() == resource; }), loot.end());
}

} // namespace durnhold
