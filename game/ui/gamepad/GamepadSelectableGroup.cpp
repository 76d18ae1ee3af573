/*
 * Keeps a list of elements and the one that is current, and turns stick, pad and button input into
 * selection changes and presses. Elements register themselves; a sort at the end of the frame
 * orders them and picks the first. Focus between groups belongs to the controller: a group
 * remembers its current element without focus, but highlights it when the controller names the
 * group as selected. A move is offered to the current element, then to the other elements, then
 * sideways to a neighbour group. Confirm actions go to listed receivers before the current
 * element.
 */
#include "game/ui/gamepad/GamepadSelectableGroup.h"

#include <algorithm>
#include <cmath>
#include <compare>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/input/InputCallbackContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Toggle.h"
#include "game/core/log/Log.h"
#include "game/input/mode/InputModeEnumExtension.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/porting/mobile/MobilePlatform.h"
#include "game/ui/gamepad/GamepadCategorySwitcher.h"
#include "game/ui/gamepad/GamepadSelectable.h"
#include "game/ui/gamepad/GamepadSelectableFunction.h"
#include "game/ui/gamepad/GamepadSelectableGroupController.h"
#include "game/ui/gamepad/IClosableMenu.h"
#include "game/ui/gamepad/ReceiverPress.h"

namespace durnhold {

namespace {
constexpr double Slack = 1e-5; // s: frame times summed in floats may fall just short of a wait

std::string TypeOf(const GamepadSelectableGroup& group) { return std::string(group.TypeName()); }
} // namespace

// A group whose object is being destroyed in this frame (its scene closing, its window thrown away) is neither
// visible nor selectable and stands nowhere; it leaves its controller's list when the destruction disables it.
bool GamepadSelectableGroup::IsVisible() const { return !IsDestroyed() && Owner().ActiveInHierarchy(); }

bool GamepadSelectableGroup::IsSelectable() const { return IsVisible(); }

engine::Vec2 GamepadSelectableGroup::Position() const { return IsDestroyed() ? engine::Vec2{} : Owner().Position(); }

// Asks the controller, unlike the isSelected field, which SetGroupIsSelected sets. Without a
// controller the answer is false, so SetSelected still remembers an element but highlights none.
bool GamepadSelectableGroup::IsSelected() const
{
    return gamepadSelectableGroupController && gamepadSelectableGroupController->IsSelected(*this);
}

bool GamepadSelectableGroup::IsInputPauseOver() { return engine::Time::RealTime() > s_InputPauseEnd; }

void GamepadSelectableGroup::UpdateInputPauseEnd()
{
    // Replaces the old end rather than adding to it; a length of zero or less means the default
    // pause.
    s_InputPauseEnd = engine::Time::RealTime() + (inputPauseLength > 0.0f ? inputPauseLength : DefaultInputPause);
}

void GamepadSelectableGroup::StartInitialDelay()
{
    // Every start clears the flag; the earliest start still waiting sets it again.
    const double now = engine::Time::RealTime();
    // With a length of 0.2 s, for example, starts at 10.0 and 10.1 share the end 10.2, while a
    // start at 10.3 sets 10.5.
    if (!(m_InitialDelayEnd > now))
        m_InitialDelayEnd = now + InitialDelayLength;
}

// True once the wait is over, not while it runs; ConfirmSelected refuses until then.
bool GamepadSelectableGroup::InitialDelay() const { return engine::Time::RealTime() + Slack >= m_InitialDelayEnd; }

void GamepadSelectableGroup::OnEnabled()
{
    StartInitialDelay();
    if (!gamepadSelectableGroupController) {
        if (!m_ReportedNoController)
            Log::w("GamepadSelectableGroup\t" + Owner().Name() + ": no GamepadSelectableGroupController in this scene's container, the pad does not reach it");
        m_ReportedNoController = true;
        return;
    }
    // Remembered so that OnDisabled takes out just a group that was added.
    m_Registered = true;
    gamepadSelectableGroupController->AddGroup(*this);
}

void GamepadSelectableGroup::OnDisabled()
{
    // A sort still waiting for the end of the frame will not run: the mark goes with it, so later
    // registrations sort again.
    if (m_SortRoutine)
        engine::async::Scheduler::Main().Stop(m_SortRoutine);
    m_SortRoutine = {};
    waitingDelayedSorting = false;
    if (m_Registered && gamepadSelectableGroupController)
        gamepadSelectableGroupController->RemoveGroup(*this);
    m_Registered = false;
}

void GamepadSelectableGroup::OnUpdate()
{
    if (!isSelected)
        return;
    // Repairs the current element before input is read: one that is null or not in the list brings
    // a new sort, one that has become hidden gives way to the nearest selectable element in the
    // list.
    if (!ignoreNewSelections && !ignoreSelectionEnter) {
        if (!currentSelected || IndexOf(currentSelected) < 0)
            SortSelectableGroup();
        else if (!currentSelected->IsSelectable())
            SelectNextToCurrentlySelected();
    }
    if (IsInputPauseOver() && !useDPadOnly) {
        if (InputModeEnumExtension::IsGamepad(InputModeUtil::CurrentInputMode()) && gamepadSelectableGroupController)
            ChangeSelected(useAlternativeSelect ? gamepadSelectableGroupController->RightStickInput()
                                                : gamepadSelectableGroupController->LeftStickInput());
        // Runs even when the stick is centred or another device is in use, so the stick is sampled
        // about once per pause and a held stick steps at that pace.
        UpdateInputPauseEnd();
    }
}

void GamepadSelectableGroup::ReactToMovementInput(const engine::input::InputCallbackContext& ctx)
{
    // Takes the start of a push alone and does not wait for a running pause; the pause set below
    // keeps OnUpdate from stepping again straight away.
    if (!IsVisible() || useDPadOnly || ctx.phase != engine::input::InputActionPhase::Started)
        return;
    ChangeSelected(ctx.ReadValueVec2());
    UpdateInputPauseEnd();
}

void GamepadSelectableGroup::ChangeSelected(engine::Vec2 direction)
{
    if (!IsVisible() || ignoreSelectionEnter)
        return;
    const float ax = std::fabs(direction.x), ay = std::fabs(direction.y);
    if (currentSelected) {
        // An element that uses sideways moves keeps them, and the selection stays put. Both
        // comparisons are strict, so an exact diagonal such as (0.5, 0.5) goes past the two shifts
        // to the direction choice.
        if (currentSelected->IsChangedTroughHorizontalMoves() && ax > ay) {
            currentSelected->HorizontalSelectionShift(direction.x);
            return;
        }
        if (currentSelected->IsChangedTroughVerticalMoves() && ax < ay) {
            currentSelected->VerticalSelectionShift(direction.y);
            return;
        }
    } else if (!MobilePlatform::IsMobile() && (ax > 0.0f || ay > 0.0f)) {
        // Nothing is highlighted yet (a group opened without a first element): the move starts at the first
        // element that can take it instead of measuring from nowhere.
        SelectFirstPossible();
        // Still none means that no element could take the selection; the direction choice then has
        // no origin and fails, but a sideways move can still reach a neighbour group.
        if (currentSelected)
            return;
    }
    GamepadSelectable* newSelected = nullptr;
    // A centred stick changes nothing: with (0, 0) the cosine is 0 for each element, below the 45
    // degree limit, and the sideways test fails as well.
    if (GamepadSelectableFunction::ChangeSelected_DirectionBased(direction, groupSelectables, currentSelected, newSelected)) {
        SetSelected(newSelected, false);
        return;
    }
    // Reached when no element lies that way. Vertical moves end here; horizontal ones may leave
    // the group.
    if (ax > ay)
        SelectNextGroup(direction.x, false);
}

void GamepadSelectableGroup::ChangeSelectedOrScroll(engine::Vec2 direction)
{
    if (useDPadOnly)
        return;
    // Neighbour groups come before elements here, the reverse of ChangeSelected, and just the last
    // step waits for the input pause.
    if (Scroll(direction))
        return;
    if (SelectNextGroup(direction.x, false))
        return;
    if (IsInputPauseOver())
        ChangeSelected(direction);
}

void GamepadSelectableGroup::ChangeSelected_DPad(engine::Vec2 direction)
{
    if (!UseDPadOptions(direction))
        ChangeSelected(direction);
}

bool GamepadSelectableGroup::UseDPadOptions(engine::Vec2 direction)
{
    if (!useDPadLikeNumbers || groupSelectables.size() > 4)
        return false;
    const float ax = std::fabs(direction.x), ay = std::fabs(direction.y);
    // Left is 1, down 2, right 3 and up 4: (-1, 0) asks for the first element, (0, -1) for the
    // second. When both axes are equal the vertical one decides, so (-0.5, -0.5) gives 2.
    int number = 4;
    if (ax > ay)
        number = direction.x < 0.0f ? 1 : 3;
    else if (direction.y < 0.0f)
        number = 2;
    SelectByNumber(number);
    // The press counts as used even when that number selects nothing, so no directional move
    // follows.
    return true;
}

void GamepadSelectableGroup::SelectByNumber(int position)
{
    // Positions count from 1; the check also keeps the subtraction below from wrapping round to a
    // huge index.
    if (!IsVisible() || !selectByNumber || position < 1)
        return;
    const size_t index = static_cast<size_t>(position - 1);
    if (index >= groupSelectables.size())
        return;
    GamepadSelectable* chosen = groupSelectables[index];
    // A hidden element keeps its number: with the first one hidden, 2 still means the second in
    // the list.
    if (!chosen || !chosen->IsSelectable())
        return;
    SetSelected(chosen, false);
    if (directlyConfirmNumberSelection)
        ConfirmSelected();
}

GamepadSelectableGroup* GamepadSelectableGroup::Neighbour(const std::vector<std::string>& paths) const
{
    // The order of the paths is their priority: the first that leads to another group which is
    // visible and not empty wins.
    for (const std::string& path : paths) {
        engine::SceneObject* o = engine::ui::PersistentCall::Resolve(Owner(), path);
        GamepadSelectableGroup* g = o ? o->GetComponent<GamepadSelectableGroup>() : nullptr;
        if (g && g != this && g->IsSelectable() && !g->IsEmpty())
            return g;
    }
    return nullptr;
}

// True means the move was used up. Switchers come first when both flags ask for them, then a
// neighbour group, then the button named for that side.
bool GamepadSelectableGroup::SelectNextGroup(float nextDirection, bool useCategorySwap)
{
    if (nextDirection == 0.0f)
        return false;
    Log::iDebug([&] { return "SelectableGroup\t" + Owner().Name() + ": Select next Group/Menu(" + (nextDirection < 0.0f ? "left" : "right") + ")"; });
    if (useCategorySwapInvokes && useCategorySwap) {
        // A switcher's click may open or close a screen and change the list: the size is read at every step.
        for (size_t i = 0; i < categories.size(); ++i) {
            GamepadCategorySwitcher* c = categories[i];
            if (!c)
                continue;
            if (nextDirection < 0.0f)
                c->Previous();
            else
                c->Next();
        }
        // The move ends here even with no switcher listed; neighbours are not tried.
        UpdateInputPauseEnd();
        return true;
    }
    if (GamepadSelectableGroup* next = Neighbour(nextDirection < 0.0f ? nextSelectedGroupLeft : nextSelectedGroupRight)) {
        if (gamepadSelectableGroupController)
            gamepadSelectableGroupController->SetSelectedGroup(next);
        UpdateInputPauseEnd();
        return true;
    }
    const std::string& fallback = nextDirection < 0.0f ? buttonPressLeft : buttonPressRight;
    if (!fallback.empty()) {
        ConfirmSelectable(engine::ui::PersistentCall::Resolve(Owner(), fallback));
        UpdateInputPauseEnd();
        return true;
    }
    return false;
}

bool GamepadSelectableGroup::ConfirmSelectable(engine::SceneObject* usedSelectable)
{
    if (!usedSelectable)
        return false;
    // A button wins over a toggle on the same object; one that is not interactable lets the toggle
    // have its turn.
    if (auto* button = usedSelectable->GetComponent<engine::ui::Button>(); button && button->IsInteractable()) {
        button->Press();
        return true;
    }
    if (auto* toggle = usedSelectable->GetComponent<engine::ui::Toggle>(); toggle && toggle->IsInteractable()) {
        toggle->Flip();
        return true;
    }
    return false;
}

// Registration ---------------------------------------------------------------------------------------------

void GamepadSelectableGroup::AddToGroup(GamepadSelectable& addedSelectable)
{
    // A second entry would outlive the element, because RemoveFromGroup erases one.
    if (IndexOf(&addedSelectable) >= 0)
        return;
    groupSelectables.push_back(&addedSelectable);
    // One sort serves the whole frame: of three elements added together, the first starts it and
    // the others return here. With ignoreNewSelections no sort is started.
    if (ignoreNewSelections || waitingDelayedSorting)
        return;
    waitingDelayedSorting = true;
    m_SortRoutine = engine::async::Scheduler::Main().Start(*this, DelayedSorting());
    // No routine exists to clear the mark for an inactive object; left set, it would keep later
    // registrations from sorting.
    if (!m_SortRoutine && !Owner().ActiveInHierarchy())
        waitingDelayedSorting = false;
}

engine::async::Routine GamepadSelectableGroup::DelayedSorting()
{
    // Waiting lets the other elements enabled in this frame join before the order is made.
    co_await engine::async::WaitForEndOfFrame{};
    // Mark and handle are cleared before sorting: selecting runs designer-wired calls that may add
    // elements or disable this group. A new sort can then start, and OnDisabled does not stop the
    // routine it is being called from.
    waitingDelayedSorting = false;
    m_SortRoutine = {};
    SortSelectableGroup();
}

void GamepadSelectableGroup::RemoveFromGroup(GamepadSelectable& removedSelectable)
{
    const int index = IndexOf(&removedSelectable);
    // The replacement is sought while the element is still in the list, because the search
    // measures from its index.
    if (currentSelected == &removedSelectable && !ignoreNewSelections) {
        if (groupSelectables.size() >= 2)
            SelectNextToCurrentlySelected();
        else
            SetSelected(nullptr, false);
    }
    // Covers the ways past the block above: ignoreNewSelections, and SetSelected returning early
    // on a phone.
    if (currentSelected == &removedSelectable)
        currentSelected = nullptr; // never keep an element that left the list
    if (index >= 0)
        groupSelectables.erase(groupSelectables.begin() + index);
}

int GamepadSelectableGroup::IndexOf(const GamepadSelectable* selectable) const
{
    for (size_t i = 0; i < groupSelectables.size(); ++i)
        if (groupSelectables[i] == selectable)
            return static_cast<int>(i);
    return -1;
}

void GamepadSelectableGroup::SortSelectableGroup()
{
    // With useDPadLikeNumbers the list keeps its order of registration, and the numbers follow
    // that.
    if (groupSelectables.size() >= 2 && !useDPadLikeNumbers) {
        const bool horizontal = sortHorizontal;
        // Top to bottom, then left to right: (0, 10), (5, 10), (0, 5) stay as they are, while
        // sortHorizontal gives (0, 10), (0, 5), (5, 10). strong_order ranks even NaN, so std::sort
        // gets the consistent order it requires.
        std::sort(groupSelectables.begin(), groupSelectables.end(), [horizontal](const GamepadSelectable* a, const GamepadSelectable* b) {
            const engine::Vec2 pa = a->Position(), pb = b->Position();
            if (horizontal) {
                if (auto c = std::strong_order(pa.x, pb.x); c != 0)
                    return c < 0;
                return std::strong_order(pb.y, pa.y) < 0;
            }
            if (auto c = std::strong_order(pb.y, pa.y); c != 0)
                return c < 0;
            return std::strong_order(pa.x, pb.x) < 0;
        });
    } else if (groupSelectables.size() < 2 && IsSelected() && gamepadSelectableGroupController) {
        // A focused group with one element or none leaves the choice of focus to the controller.
        gamepadSelectableGroupController->SelectFirstNonEmpty();
    }
    // A sort moves the selection to the first selectable element even if another was current; if
    // none is selectable, the current one stays.
    SelectFirstPossible();
}

void GamepadSelectableGroup::SelectFirstPossible()
{
    for (GamepadSelectable* s : groupSelectables)
        if (s && s->IsSelectable()) {
            SetSelected(s, false);
            return;
        }
}

void GamepadSelectableGroup::SelectNextToCurrentlySelected() { SelectNearestSelectable(IndexOf(currentSelected), true); }

void GamepadSelectableGroup::SelectNearestSelectable(int startIndex, bool ignoreSelectableAtStartIndex)
{
    const int k = ignoreSelectableAtStartIndex ? 1 : 0;
    const int count = static_cast<int>(groupSelectables.size());
    const int steps = count - k;
    // Walks outwards, lower index first at equal distance: from index 2 in a list of five, with
    // the start left out, it tries 1, 3, 0, 4.
    for (int step = 0, d = k; step < steps; ++step, ++d) {
        for (int index : {startIndex - d, startIndex + d}) {
            if (index < 0 || index >= count)
                continue;
            GamepadSelectable* s = groupSelectables[static_cast<size_t>(index)];
            if (s && s->IsSelectable()) {
                SetSelected(s, false);
                return;
            }
        }
    }
    // Nothing was found, so the selection is cleared, unlike in SelectFirstPossible, which leaves
    // it alone.
    SetSelected(nullptr, false);
}

// Focus and highlight --------------------------------------------------------------------------------------

void GamepadSelectableGroup::SetGroupIsSelected(bool selected)
{
    // A focus change starts the wait, so the confirm press that brought the focus here does not
    // also confirm the current element.
    StartInitialDelay();
    Log::iDebug([&] { return "SelectableGroup\t" + std::string(selected ? "Selected" : "Deselect") + " " + TypeOf(*this) + " (" + Owner().Name() + ")"; });
    isSelected = selected;
    engine::ui::PersistentCall::InvokeAll(selected ? onSelected : onDelesected, Owner(), selected ? "onSelected" : "onDelesected");
    // currentSelected outlives the loss of focus, so the group comes back with the same element
    // highlighted.
    if (currentSelected)
        currentSelected->SetSelected(selected, false);
}

void GamepadSelectableGroup::SetSelected(GamepadSelectable* newSelected, bool selectedViaMouse)
{
    // A phone group whose menu counts as loaded refuses the change, so callers cannot take for
    // granted that currentSelected is new. Without a controller the scene's name decides.
    if (MobilePlatform::IsMobile() && gamepadSelectableGroupController && gamepadSelectableGroupController->IsMenuLoaded(*this))
        return;
    if (MobilePlatform::IsMobile() && !gamepadSelectableGroupController && Owner().OwnerScene().Name() == "Menu")
        return;
    // The old element is switched off before the new one is switched on; passing the current
    // element again runs both.
    if (currentSelected)
        currentSelected->SetSelected(false, selectedViaMouse);
    currentSelected = newSelected;
    if (currentSelected && IsSelected())
        currentSelected->SetSelected(true, selectedViaMouse);
}

void GamepadSelectableGroup::SetSelectedViaMouse(GamepadSelectable* newSelected)
{
    // Focus comes first, because SetSelected highlights just when the controller reports this
    // group as selected.
    if (gamepadSelectableGroupController)
        gamepadSelectableGroupController->SetSelectedGroup(this);
    SetSelected(newSelected, true);
}

void GamepadSelectableGroup::SetSelectedGroup()
{
    if (gamepadSelectableGroupController)
        gamepadSelectableGroupController->SetSelectedGroup(this);
}

// Actions --------------------------------------------------------------------------------------------------

void GamepadSelectableGroup::ConfirmSelected()
{
    // useAlternativeConfirm decides which of the two confirm actions works for this group; the
    // other one does nothing.
    if (!useAlternativeConfirm)
        ConfirmSelected(false);
}

void GamepadSelectableGroup::AlternativeConfirmSelected()
{
    if (useAlternativeConfirm)
        ConfirmSelected(false);
}

void GamepadSelectableGroup::ConfirmSelected(bool ignoreVisibility)
{
    if ((!ignoreVisibility && !IsVisible()) || !InitialDelay() || ignoreSelectionEnter)
        return;
    // Listed receivers take the action whole: the current element is not confirmed, even when none
    // of their buttons can be pressed.
    if (!confirmRecievers.empty()) {
        ReceiverPress press;
        press.Add(confirmRecievers);
        press.PressAll();
        return;
    }
    if (currentSelected)
        currentSelected->Confirm();
}

void GamepadSelectableGroup::Confirm2ndActionSelected()
{
    // Neither the initial delay nor ignoreSelectionEnter holds this action back, unlike the plain
    // confirm; the third action follows the same rule.
    if (!IsVisible())
        return;
    if (!confirm2ndRecievers.empty()) {
        ReceiverPress press;
        press.Add(confirm2ndRecievers);
        press.PressAll();
        return;
    }
    if (currentSelected)
        currentSelected->Confirm2ndAction();
}

void GamepadSelectableGroup::Confirm3rdActionSelected()
{
    if (!IsVisible())
        return;
    if (!confirm3rdRecievers.empty()) {
        ReceiverPress press;
        press.Add(confirm3rdRecievers);
        press.PressAll();
        return;
    }
    if (currentSelected)
        currentSelected->Confirm3rdAction();
}

bool GamepadSelectableGroup::CancelSelection()
{
    if (!IsVisible())
        return false;
    // An element that consumes the cancel keeps the menu open.
    if (currentSelected && currentSelected->Cancel())
        return true;
    // Climbs from this object towards the root, so the nearest closable menu is the one that
    // closes. False tells the caller that nothing took the cancel.
    for (engine::SceneObject* o = &Owner(); o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* menu = dynamic_cast<IClosableMenu*>(c.get()); menu && !c->IsDestroyed()) {
                // Leaving at once matters: closing may change the objects and component lists
                // being walked, and one cancel closes one menu.
                menu->Close();
                return true;
            }
    return false;
}

} // namespace durnhold
