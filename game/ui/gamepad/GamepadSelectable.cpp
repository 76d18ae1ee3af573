/*
 * Ties one element to its group and turns selection into designer-wired calls. The element
 * registers on enable and leaves on disable; the group decides what is selected and calls back
 * through SetSelected. Pointer and designer events go to the group first instead of changing the
 * element directly. With deselectIfNotGamepad the remembered selection and the visible highlight
 * can differ until the input mode changes.
 */
#include "game/ui/gamepad/GamepadSelectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Cursor.h"
#include "game/core/log/Log.h"
#include "game/input/mode/InputModeEnumExtension.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"

namespace durnhold {

GamepadSelectableGroup* GamepadSelectable::SelectableGroup() const { return m_Group.Get(); }
void GamepadSelectable::SetSelectableGroup(GamepadSelectableGroup* group) { m_Group = group; }

InputMode GamepadSelectable::currentInputMode() { return InputModeUtil::CurrentInputMode(); }

engine::Vec2 GamepadSelectable::Position() const { return Owner().Position(); }

bool GamepadSelectable::IsSelectable() const { return !IsDestroyed() && Owner().ActiveInHierarchy(); }

bool GamepadSelectable::IsMouseSelectionAllowed() const { return engine::ui::Cursor::Visible(); }

void GamepadSelectable::OnEnabled()
{
    // A group given earlier through SetSelectableGroup is kept. A path that leads nowhere is not
    // replaced by a search upwards; the element then stays without a group.
    if (!m_Group) {
        if (!parentSelectableGroup.empty()) {
            if (engine::SceneObject* o = engine::ui::PersistentCall::Resolve(Owner(), parentSelectableGroup))
                m_Group = o->GetComponent<GamepadSelectableGroup>();
        } else {
            m_Group = Owner().GetComponentInParent<GamepadSelectableGroup>();
        }
    }
    if (GamepadSelectableGroup* group = m_Group.Get()) {
        // Runs the deselect side before joining, so the element starts without a highlight left
        // over from the scene or an earlier use.
        SetSelected(false, false);
        group->AddToGroup(*this);
        m_Registered = true;
    } else if (!m_ReportedNoGroup) {
        m_ReportedNoGroup = true;
        Log::e("GamepadSelectable\t" + Owner().Name() + ": no GamepadSelectableGroup " + (parentSelectableGroup.empty() ? std::string("on it or above it") : "at \"" + parentSelectableGroup + "\"") + ", the pad does not reach it");
    }
    if (deselectIfNotGamepad)
        m_ModeChanged = InputModeUtil::OnInputModeChanged().AddScoped([this](InputMode mode) { OnInputModeChanged(mode); });
}

void GamepadSelectable::OnDisabled()
{
    // m_Registered limits the removal to an element that was added by OnEnabled.
    if (GamepadSelectableGroup* group = m_Group.Get(); group && m_Registered)
        group->RemoveFromGroup(*this);
    m_Registered = false;
    m_ModeChanged.Disconnect();
}

void GamepadSelectable::RaiseSelect(bool selected)
{
    engine::ui::PersistentCall::InvokeAll(selected ? OnSelect : OnDeselect, Owner(), selected ? "OnSelect" : "OnDeselect");
}

void GamepadSelectable::SetSelected(bool selected, bool)
{
    // Stored before the early return: outside gamepad mode no call is raised, but
    // OnInputModeChanged can still bring the highlight back later.
    isSelected = selected;
    if (deselectIfNotGamepad && !InputModeEnumExtension::IsGamepad(currentInputMode()))
        return;
    RaiseSelect(selected);
    if (selected)
        if (GamepadSelectableGroup* group = m_Group.Get())
            group->UpdateInputPauseEnd();
}

void GamepadSelectable::OnInputModeChanged(InputMode mode)
{
    // isSelected stays untouched here, so switching from pad to mouse and back hides the highlight
    // and shows it again on the same element.
    if (!InputModeEnumExtension::IsGamepad(mode))
        RaiseSelect(false);
    else if (isSelected)
        RaiseSelect(true);
}

void GamepadSelectable::OnPointerEnter(const engine::ui::PointerEventData&)
{
    GamepadSelectableGroup* group = m_Group.Get();
    // SetSelect below does the same without the cursor test, since it does not come from a
    // pointer.
    if (IsMouseSelectionAllowed() && group && IsSelectable())
        group->SetSelectedViaMouse(this);
}

void GamepadSelectable::SetSelect()
{
    GamepadSelectableGroup* group = m_Group.Get();
    if (group && IsSelectable())
        group->SetSelectedViaMouse(this);
}

void GamepadSelectable::Confirm()
{
    Log::iDebug([&] { return "GamepadSelectable\tConfirm Selectable " + Owner().Name(); });
}

void GamepadSelectable::Confirm2ndAction()
{
    Log::iDebug([&] { return "GamepadSelectable\tConfirm2ndAction Selectable " + Owner().Name(); });
}

void GamepadSelectable::Confirm3rdAction()
{
    Log::iDebug([&] { return "GamepadSelectable\tConfirm3rdAction Selectable " + Owner().Name(); });
}

void GamepadSelectable::HorizontalSelectionShift(float)
{
    // The group calls this just for an element whose IsChangedTroughHorizontalMoves is true, and
    // the base says false. Arriving here means a kind overrode that answer but not this method.
    Log::e("GamepadSelectable\tUnexpectedly Called HorizontalMove on Selectable " + Owner().Name());
}

void GamepadSelectable::VerticalSelectionShift(float)
{
    Log::e("GamepadSelectable\tUnexpectedly Called VerticalMove on Selectable " + Owner().Name());
}

void GamepadSelectable::ReportMissing(const char* kind, const char* what)
{
    // One flag serves all messages: after the first missing part, a second one is not reported.
    if (m_ReportedMissing)
        return;
    m_ReportedMissing = true;
    Log::e(std::string(kind) + "\t" + Owner().Name() + ": no " + what + " on it or below it, it stays inert");
}

} // namespace durnhold
