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
    engine::SceneObject* relay = TriggerPath.empty() ? &Owner() : Owner().FindChild(TriggerPath);
    if (CollisionTriggerBase* trigger = relay ? relay->GetComponent<CollisionTriggerBase>() : nullptr) {
        trigger->SetHandlerEnter(this);
        m_Trigger = trigger;
    }
    m_Audio = AudioContext(Owner().Position(), true);
    m_Scrapped.reserve(1);
}

void Harvest::OnDestroyed()
{
    if (CollisionTriggerBase* trigger = m_Trigger.Get())
        trigger->RemoveHandlerEnter(this);
    if (m_Scrap && m_Scrap->Harvest() == this)
        m_Scrap->InitView(nullptr);
}

void Harvest::OnScrap()
{
    if (auto* animator = Owner().GetComponent<engine::Animator>())
        animator->SetTrigger(AnimationTriggerKey);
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
    resource->Dispose();
    auto& loot = m_World->LevelResources();
    loot.erase(std::remove_if(loot.begin(), loot.end(), [resource](const auto& item) { return item.get() == resource; }), loot.end());
}

} // namespace durnhold
