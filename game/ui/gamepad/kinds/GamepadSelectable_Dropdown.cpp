/*
 * Drives a dropdown through its list: Confirm opens it and collects its toggles,
 * VerticalSelectionShift changes the value and the toggle marks together, and Cancel goes back to
 * valueOnOpening. The dropdown is resolved from its path at each call, while the toggles and the
 * scroll view are kept in Refs. The toggles belong to one list object, remembered in
 * m_CollectedFrom, and are collected again when the dropdown shows another.
 */
#include "game/ui/gamepad/kinds/GamepadSelectable_Dropdown.h"

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/gamepad/Extension_ScrollRect.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"

namespace durnhold {

engine::ui::Dropdown* GamepadSelectable_Dropdown::Dropdown() const
{
    engine::SceneObject* o = engine::ui::PersistentCall::Resolve(Owner(), dropDownMenu);
    return o ? o->GetComponent<engine::ui::Dropdown>() : nullptr;
}

void GamepadSelectable_Dropdown::OnEnabled()
{
    if (!Dropdown())
        ReportMissing("GamepadSelectable_Dropdown", "dropdown");
    GamepadSelectable::OnEnabled();
}

bool GamepadSelectable_Dropdown::IsChangedTroughVerticalMoves() const
{
    const engine::ui::Dropdown* d = Dropdown();
    return d && d->IsExpanded();
}

void GamepadSelectable_Dropdown::CollectToggles()
{
    dropdownToggles.clear();
    engine::ui::Dropdown* d = Dropdown();
    engine::SceneObject* list = d ? d->List() : nullptr;
    // Stored even when there is no list: the empty Ref makes the next vertical shift collect
    // again.
    m_CollectedFrom = list;
    if (!list)
        return;
    std::vector<engine::ui::Toggle*> found;
    // Inactive toggles are left out, because a toggle's place in dropdownToggles is used as its
    // option index.
    list->GetComponentsInChildren(found, false);
    for (engine::ui::Toggle* t : found)
        dropdownToggles.emplace_back(t);
}

void GamepadSelectable_Dropdown::Confirm()
{
    GamepadSelectable::Confirm();
    engine::ui::Dropdown* d = Dropdown();
    if (!d)
        return;
    if (d->IsExpanded()) {
        d->Hide();
        return;
    }
    // Has to be read before any vertical shift changes the value, as Cancel restores it.
    valueOnOpening = d->Value();
    d->Show();
    CollectToggles();
    engine::async::Scheduler::Main().Start(*this, ScrollAtEndOfFrame());
}

engine::async::Routine GamepadSelectable_Dropdown::ScrollAtEndOfFrame()
{
    co_await engine::async::WaitForEndOfFrame{};
    ScrollChosenIntoView();
}

void GamepadSelectable_Dropdown::VerticalSelectionShift(float valueChange)
{
    engine::ui::Dropdown* d = Dropdown();
    if (!d)
        return;
    // A list the pointer opened was not collected at its opening: its toggles are gathered now.
    if (!m_CollectedFrom || m_CollectedFrom.Get() != d->List())
        CollectToggles();
    const int old = d->Value();
    // Up means a lower index: from option 2, a positive change gives 1 and any other gives 3. A
    // step past either end is dropped and does not wrap.
    const int index = valueChange > 0.0f ? old - 1 : old + 1;
    if (index < 0 || index >= static_cast<int>(d->Options.size()))
        return;
    auto toggleAt = [this](int i) -> engine::ui::Toggle* {
        return i >= 0 && static_cast<size_t>(i) < dropdownToggles.size() ? dropdownToggles[static_cast<size_t>(i)].Get() : nullptr;
    };
    // The marks change without raising the toggles' own events; the value is set once, by SetValue
    // below. An index with no collected toggle is skipped, and the value still changes.
    if (engine::ui::Toggle* t = toggleAt(old))
        t->SetIsOnWithoutNotify(false);
    if (engine::ui::Toggle* t = toggleAt(index))
        t->SetIsOnWithoutNotify(true);
    d->SetValue(index);
    ScrollChosenIntoView();
    if (GamepadSelectableGroup* group = SelectableGroup())
        group->SetSelectedViaMouse(this);
}

bool GamepadSelectable_Dropdown::Cancel()
{
    engine::ui::Dropdown* d = Dropdown();
    // With the list closed the cancel is reported as not taken, so it can go on to something else.
    if (!d || !d->IsExpanded())
        return false;
    // Still -1 if Confirm has never opened the list; then the current value stays.
    if (valueOnOpening >= 0)
        d->SetValue(valueOnOpening);
    d->Hide();
    if (GamepadSelectableGroup* group = SelectableGroup())
        group->SetSelectedViaMouse(this);
    return true;
}

void GamepadSelectable_Dropdown::ScrollChosenIntoView()
{
    engine::ui::Dropdown* d = Dropdown();
    if (!d)
        return;
    // Searched again whenever the Ref is empty, among active objects only.
    if (!dropdownScrollRect)
        dropdownScrollRect = d->Owner().GetComponentInChildren<engine::ui::ScrollRect>(false);
    engine::ui::ScrollRect* scroll = dropdownScrollRect.Get();
    const int value = d->Value();
    if (!scroll || value < 0)
        return;
    engine::ui::RectTransform* content = scroll->Content();
    // Rows are found by name, so value 3 looks for "Item 3"; if the row or its label is missing,
    // the view stays where it is.
    engine::SceneObject* item = content ? content->Owner().FindChild("Item " + std::to_string(value)) : nullptr;
    engine::SceneObject* label = item ? item->FindChild("Item Label") : nullptr;
    engine::SceneObject* holder = label ? label->Parent() : nullptr;
    if (const engine::ui::RectTransform* rect = holder ? holder->GetComponent<engine::ui::RectTransform>() : nullptr)
        Extension_ScrollRect::EnsureVisibility(*scroll, *rect, 0.0f);
}

} // namespace durnhold
