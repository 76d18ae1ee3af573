/*
 * Sets an animator trigger from a subscription to the chosen profile's Dust changes, held from
 * OnEnabled to OnDisabled. The animator is looked up afresh at each change, and a path that finds
 * none skips that trigger.
 */
#include "game/spider/dust/DustAdditiveHeroAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

void DustAdditiveHeroAnimation::OnEnabled()
{
    if (!m_Container || !m_Container->ChooseEntity)
        return;
    m_Dust = m_Container->ChooseEntity->OnChangeDustQuantity.AddScoped([this](int) {
        engine::SceneObject* object = Animator.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), Animator);
        if (engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr)
            animator->SetTrigger(TriggerKey);
    });
}

void DustAdditiveHeroAnimation::OnDisabled() { m_Dust.Disconnect(); }

} // namespace durnhold
