/*
 * Moves the content of a scroll view directly on each Scroll call, then clamps or wraps its
 * normalized position at the ends. The methods that need the view get it from ScrolledRect, which
 * resolves the path on demand and keeps the result in m_Scroll. SetScrollRect and RemoveScrollRect
 * change that same field from outside.
 */
#include "game/ui/gamepad/GamepadSelectableGroup_ScrollRect.h"

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/gamepad/Extension_ScrollRect.h"
#include "game/ui/gamepad/GamepadSelectable.h"

namespace durnhold {

engine::ui::ScrollRect* GamepadSelectableGroup_ScrollRect::ScrolledRect() const
{
    // The path is used only while m_Scroll is empty, so a view given through SetScrollRect wins
    // over it, and after a removal the path is tried again.
    if (!m_Scroll && !scrolledRectable.empty())
        if (engine::SceneObject* o = engine::ui::PersistentCall::Resolve(Owner(), scrolledRectable))
            const_cast<GamepadSelectableGroup_ScrollRect*>(this)->m_Scroll = o->GetComponent<engine::ui::ScrollRect>();
    return m_Scroll.Get();
}

void GamepadSelectableGroup_ScrollRect::RemoveScrollRect(engine::ui::ScrollRect* removedScrollRect)
{
    // Removing a view that has already been replaced leaves the newer one in place.
    if (m_Scroll == removedScrollRect)
        m_Scroll.Reset();
}

void GamepadSelectableGroup_ScrollRect::OnEnabled()
{
    GamepadSelectableGroup::OnEnabled();
    if (setToTopWhenOpened)
        engine::async::Scheduler::Main().Start(*this, ToTopAtEndOfFrame());
}

engine::async::Routine GamepadSelectableGroup_ScrollRect::ToTopAtEndOfFrame()
{
    co_await engine::async::WaitForEndOfFrame{};
    if (engine::ui::ScrollRect* scroll = ScrolledRect())
        scroll->SetVerticalNormalizedPosition(1.0f);
}

bool GamepadSelectableGroup_ScrollRect::Scroll(engine::Vec2 direction)
{
    engine::ui::ScrollRect* scroll = ScrolledRect();
    if (direction.y == 0.0f || !scroll || !scroll->Owner().ActiveInHierarchy())
        return false;
    engine::ui::RectTransform* content = scroll->Content();
    const float step = scrolledPixelPerSecond * engine::Time::UnscaledDeltaTime();
    // Only the sign of y counts: a push down raises the content and shows what lies lower. At 500
    // units per second, a frame of 0.02 s moves it 10 units.
    if (scroll->Vertical && content)
        content->AnchoredPosition.y += direction.y < 0.0f ? step : -step;
    // Read after the move, so an overshoot is corrected in the same call: 1.02 becomes 0 in a
    // carousel and 1 otherwise.
    const float at = scroll->VerticalNormalizedPosition();
    if (at >= 1.0f)
        scroll->SetVerticalNormalizedPosition(IsCorousel ? 0.0f : 1.0f);
    else if (at <= 0.0f)
        scroll->SetVerticalNormalizedPosition(IsCorousel ? 1.0f : 0.0f);
    return true;
}

void GamepadSelectableGroup_ScrollRect::SelectNextVisible()
{
    GamepadSelectable* current = CurrentSelected();
    engine::ui::ScrollRect* scroll = ScrolledRect();
    if (!current || !scroll)
        return;
    const engine::ui::RectTransform* rect = current->Owner().GetComponent<engine::ui::RectTransform>();
    const engine::ui::RectTransform* content = scroll->Content();
    engine::Vec2 position;
    // The difference between the content position that would show the element and the present one
    // serves as the direction. If y would have to go from 300 to 200, that is -100, so the
    // selection moves down.
    if (rect && content && Extension_ScrollRect::IsShiftNeededToBeVisible(*scroll, *rect, position))
        ChangeSelected(position - content->AnchoredPosition);
}

} // namespace durnhold
