/*
 * Looks up the animator once, when the component is created, and reads the hero's direction afresh
 * on each update.
 */
#include "game/hero/UnitMovingHandlerAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "game/hero/PlayerEntity.h"

namespace durnhold {

void UnitMovingHandlerAnimation::OnCreated() { m_Animator = Owner().GetComponentInChildren<engine::Animator>(true); }

void UnitMovingHandlerAnimation::OnUpdate()
{
    engine::Animator* animator = m_Animator.Get();
    const IUnitEntity* hero = m_Entity ? m_Entity->HeroEntity() : nullptr;
    // The floats keep their last values while either one is absent, and updating resumes once both
    // exist.
    if (!animator || !hero)
        return;
    const engine::Vec2 direction = hero->MovingDirection();
    animator->SetFloat(Horizontal, direction.x);
    animator->SetFloat(Vertical, direction.y);
}

} // namespace durnhold
