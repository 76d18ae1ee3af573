/*
 * Adds a canvas group to its object and matches it to the static Active flag each frame. On a
 * phone it also starts a coroutine that destroys the column's layout components, waits one frame,
 * then adds the row and places it. Hiding works through the group, not by deactivating the object.
 */
#include "game/porting/mobile/ChangeLayoutOfSkillsForMobile.h"

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/porting/mobile/MobilePlatform.h"

namespace durnhold {

void ChangeLayoutOfSkillsForMobile::OnStarted()
{
    // Starting the component shows the bar, whatever was written to the flag before.
    Active = true;
    m_Group = &Owner().AddComponent<engine::ui::CanvasGroup>();
    if (MobilePlatform::IsMobile())
        engine::async::Scheduler::Main().Start(*this, Rebuild());
}

engine::async::Routine ChangeLayoutOfSkillsForMobile::Rebuild()
{
    if (auto* column = Owner().GetComponent<engine::ui::VerticalLayoutGroup>())
        Owner().OwnerScene().Destroy(*column);
    if (auto* fitter = Owner().GetComponent<engine::ui::ContentSizeFitter>())
        Owner().OwnerScene().Destroy(*fitter);
    // Puts a frame between destroying the column and adding the row, so the two layout groups do
    // not meet on one object.
    co_await engine::async::NextFrame{};
    if (engine::SceneObject* parent = Owner().Parent())
        if (auto* rect = parent->GetComponent<engine::ui::RectTransform>()) {
            // Anchors in opposite corners with a zero size delta stretch the parent over the whole
            // of its own parent's rectangle.
            rect->AnchorMin = {0.0f, 0.0f};
            rect->AnchorMax = {1.0f, 1.0f};
            rect->SizeDelta = {0.0f, 0.0f};
            rect->AnchoredPosition = {0.0f, 0.0f};
        }
    auto& row = Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.ChildAlignment = engine::ui::Alignment::LowerCenter;
    row.Spacing = 50.0f;
    // The row only positions its children, 50 units apart; their own sizes are kept.
    row.ChildControlWidth = row.ChildControlHeight = false;
    row.ChildForceExpandWidth = false;
    if (auto* rect = Owner().GetComponent<engine::ui::RectTransform>()) {
        // Pivot and anchors are at bottom centre, so the 72-unit-high bar spans from 30 to 102
        // units above the parent's lower edge.
        rect->Pivot = {0.5f, 0.0f};
        rect->AnchorMin = rect->AnchorMax = {0.5f, 0.0f};
        rect->SizeDelta = {1000.0f, 72.0f};
        rect->AnchoredPosition = {0.0f, 30.0f};
    }
}

void ChangeLayoutOfSkillsForMobile::OnUpdate()
{
    engine::ui::CanvasGroup* group = m_Group.Get();
    if (!group)
        return;
    if (Active && group->Alpha < 1.0f) {
        group->SetAlpha(1.0f);
        group->Interactable = true;
        group->BlocksRaycasts = true;
    } else if (!Active && group->Alpha > 0.0f) {
        group->SetAlpha(0.0f);
        group->Interactable = false;
        group->BlocksRaycasts = false;
    }
}

} // namespace durnhold
