/*
 * Splits scrolling between an input callback, which stores the stick's direction, and the update,
 * which applies it every frame while it is not zero. Inject has to come before OnCreated, because
 * the subscription is made only there.
 */
#include "game/ui/gamepad/ScrollViewStickPosition.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputCallbackContext.h"
#include "game/input/interfaces/INavigationInput.h"

namespace durnhold {

void ScrollViewStickPosition::OnCreated()
{
    m_Rect = Owner().GetComponent<engine::ui::ScrollRect>();
    if (PlayerInput)
        m_Stick = PlayerInput->OnSelectAlternative().AddScoped([this](const engine::input::InputCallbackContext& c) { OnStick(c); });
}

// The callback captures this, so it must not outlive the component.
void ScrollViewStickPosition::OnDestroyed() { m_Stick.Disconnect(); }

void ScrollViewStickPosition::OnStick(const engine::input::InputCallbackContext& ctx)
{
    const engine::Vec2 v = ctx.ReadValueVec2();
    const float length = v.Length();
    // The threshold keeps a stick at rest from dividing by zero. A push of (0.3, 0.4) has length
    // 0.5 and becomes (0.6, 0.8).
    m_CurrentInputNormalized = length > 0.00001f ? v / length : engine::Vec2{};
}

void ScrollViewStickPosition::OnUpdate()
{
    engine::ui::ScrollRect* rect = m_Rect.Get();
    if (!rect || (m_CurrentInputNormalized.x == 0.0f && m_CurrentInputNormalized.y == 0.0f))
        return;
    const engine::Vec2 move = m_CurrentInputNormalized * (engine::Time::UnscaledDeltaTime() * rect->ScrollSensitivity);
    rect->SetNormalizedPosition(rect->NormalizedPosition() + move);
}

} // namespace durnhold
