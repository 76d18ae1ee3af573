/*
 * Counts down in OnUpdate from a delay drawn at each enabling, then sets the parameter again and
 * idles until the next enabling.
 */
#include "game/core/background/RainFx.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"

namespace durnhold {

void RainFx::Apply()
{
    if (auto* animator = Owner().GetComponent<engine::Animator>())
        animator->SetFloat(AnimationKey, AnimationDelay);
}

void RainFx::OnEnabled()
{
    Apply();
    // Drawn anew each time; disabling before it runs out drops the second set.
    m_Left = engine::Random::Global().Range(0.0f, 1.0f);
    m_Waiting = true;
}

void RainFx::OnUpdate()
{
    if (!m_Waiting)
        return;
    m_Left -= engine::Time::DeltaTime();
    if (m_Left > 0.0f)
        return;
    m_Waiting = false;
    Apply();
}

} // namespace durnhold
