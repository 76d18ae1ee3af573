/*
 * Decides which group of a scene has the gamepad focus and hands navigation events on to it.
 * Groups enter and leave through AddGroup and RemoveGroup, which keep two lists: one in order of
 * preference, with a newly focused group moved to its front, and one of the groups that share the
 * highest priority. The handlers connected in Inject read this state: moves go straight to the
 * focused group, while confirm and cancel actions try the highest-priority receivers first. Two
 * pairs of handlers also share stamps of the input update, so that one can hold back the other.
 */
#include "game/ui/gamepad/GamepadSelectableGroupController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/input/InputCallbackContext.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/core/log/Log.h"
#include "game/input/interfaces/INavigationInput.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"
#include "game/ui/gamepad/ReceiverPress.h"

namespace durnhold {

using Self = GamepadSelectableGroupController;

namespace {
// The added 1 keeps a stamp above 0, the value m_TookIn starts with. Without it, an action in
// update 0 would match its partner's untouched entry and be dropped.
std::uint64_t InputUpdate() { return engine::input::InputSystem::Main().UpdateCount() + 1; }
} // namespace

GamepadSelectableGroupController::GamepadSelectableGroupController()
{
    selectableGroups.reserve(16);
    m_MaximumPriorityGroup.reserve(16);
    m_Groups.reserve(16);
}

GamepadSelectableGroupController::~GamepadSelectableGroupController() { Unsubscribe(); }

void GamepadSelectableGroupController::Inject(INavigationInput* navInput, engine::SceneManager* scenes)
{
    // Connections from an earlier Inject go first, so a repeated call does not handle an event
    // twice. With a null navInput the controller stays unconnected but still keeps scenes for
    // IsMenuLoaded.
    Unsubscribe();
    m_NavigationInput = navInput;
    m_Scenes = scenes;
    if (!navInput)
        return;
    INavigationInput& n = *navInput;
    m_Connections.reserve(10);
    m_Connections.push_back(n.OnSelect().AddScoped([this](const engine::input::InputCallbackContext& c) { s_ReactToMovementInput(c); }));
    m_Connections.push_back(n.OnSelectAlternative().AddScoped([this](const engine::input::InputCallbackContext& c) { s_ReactToMovementAlternativeInput(c); }));
    m_Connections.push_back(n.OnSelectDPad().AddScoped([this](engine::Vec2 v) { s_ChangeSelected_DPad(v); }));
    m_Connections.push_back(n.OnConfirm().AddScoped([this] { s_ConfirmSelected(); }));
    m_Connections.push_back(n.OnAlternativeConfirm().AddScoped([this] { s_AlternativeConfirmSelected(); }));
    m_Connections.push_back(n.OnConfirm2ndAction().AddScoped([this] { s_Confirm2ndActionSelected(); }));
    m_Connections.push_back(n.OnConfirm3ndAction().AddScoped([this] { s_Confirm3rdActionSelected(); }));
    m_Connections.push_back(n.OnCancel().AddScoped([this] { s_CancelSelection(); }));
    m_Connections.push_back(n.OnTabNext().AddScoped([this] { s_SelectNextCategory(); }));
    m_Connections.push_back(n.OnTabPrev().AddScoped([this] { s_SelectPreviousCategory(); }));
}

void GamepadSelectableGroupController::Dispose() { Unsubscribe(); }

// Clearing the scoped connections ends the callbacks, whose lambdas hold this, so the destructor
// needs it as well. A second call, as when destruction follows Dispose, has no further effect.
void GamepadSelectableGroupController::Unsubscribe()
{
    m_Connections.clear();
    m_NavigationInput = nullptr;
}

bool GamepadSelectableGroupController::IsMenuLoaded(const GamepadSelectableGroup& asking) const
{
    if (m_Scenes)
        return m_Scenes->Find("Menu") != nullptr;
    // Without a scene manager, the name of the asking group's own scene decides.
    return asking.Owner().OwnerScene().Name() == "Menu";
}

// Registration and focus -----------------------------------------------------------------------------------

void GamepadSelectableGroupController::AddGroup(GamepadSelectableGroup& addedGroup)
{
    if (std::find(selectableGroups.begin(), selectableGroups.end(), &addedGroup) == selectableGroups.end()) {
        // The place in the list decides the focus, because SelectFirstSelectable takes the first
        // selectable entry. With a focused group of priority 5, a new one of 3 goes to the back,
        // while one of 5 or 8 goes to the front and takes the focus if it is selectable. A tie
        // therefore favours the newcomer.
        if (!m_CurrentSelected || addedGroup.priority < m_CurrentSelected->priority)
            selectableGroups.push_back(&addedGroup);
        else
            selectableGroups.insert(selectableGroups.begin(), &addedGroup);
    }
    SelectFirstSelectable();
    // SetSelectedGroup notifies just the groups that lose or gain the focus, so a newcomer that
    // was passed over is told here.
    if (m_CurrentSelected != &addedGroup)
        addedGroup.SetGroupIsSelected(false);
    UpdateMaximumPriorityGroup();
}

void GamepadSelectableGroupController::RemoveGroup(GamepadSelectableGroup& removedGroup)
{
    std::erase(selectableGroups, &removedGroup);
    if (m_CurrentSelected == &removedGroup) {
        // Cleared before a successor is chosen, so that SetSelectedGroup does not notify the group
        // that is leaving. If no remaining group is selectable, the focus stays null.
        m_CurrentSelected = nullptr;
        SelectFirstNonEmpty();
    }
    UpdateMaximumPriorityGroup();
}

namespace {
// A group leaves the list when it is disabled, which its destruction always runs first; one whose object is
// being destroyed in this frame (a scene closing) is skipped by every choice of focus.
bool Exists(const GamepadSelectableGroup* g) { return g && !g->IsDestroyed(); }
} // namespace

// Goes by list order, not by priority value. When nothing is selectable, the present focus is left
// as it is, not cleared.
void GamepadSelectableGroupController::SelectFirstSelectable()
{
    GamepadSelectableGroup* first = nullptr;
    for (GamepadSelectableGroup* g : selectableGroups)
        if (Exists(g) && !first && g->IsSelectable())
            first = g;
    if (first)
        SetSelectedGroup(first);
}

// Prefers a group with registered selectables, so the focus does not land on an empty one while
// another could be navigated. An empty but selectable group is the fallback.
void GamepadSelectableGroupController::SelectFirstNonEmpty()
{
    GamepadSelectableGroup* first = nullptr;
    for (GamepadSelectableGroup* g : selectableGroups)
        if (Exists(g) && !first && g->IsSelectable() && !g->IsEmpty())
            first = g;
    if (first)
        SetSelectedGroup(first);
    else
        SelectFirstSelectable();
}

void GamepadSelectableGroupController::SetSelectedGroup(GamepadSelectableGroup* newSelected)
{
    if (m_CurrentSelected == newSelected)
        return;
    if (m_CurrentSelected)
        m_CurrentSelected->SetGroupIsSelected(false);
    // Set before the new group is notified, so IsSelected already answers true for it inside
    // SetGroupIsSelected.
    m_CurrentSelected = newSelected;
    if (!newSelected)
        return;
    newSelected->SetGroupIsSelected(true);
    Log::iDebug([&] { return "SelectableGroups\tShift Group Selection to " + newSelected->Owner().Name() + "\n"; });
    // The focus may have moved on inside the call above.
    auto it = std::find(selectableGroups.begin(), selectableGroups.end(), newSelected);
    // The rotation keeps the order of the others: focusing C in A, B, C gives C, A, B. Recently
    // focused groups are thus preferred by later searches. A group outside the list can hold the
    // focus but changes no order.
    if (it != selectableGroups.end())
        std::rotate(selectableGroups.begin(), it, it + 1);
}

// The first pass finds the highest priority, the second collects its holders in list order. The
// flag lets the first group set the maximum whatever its sign: priorities -3 and -1 give -1, not
// the initial 0. A priority changed later counts from the next call on.
void GamepadSelectableGroupController::UpdateMaximumPriorityGroup()
{
    m_MaximumPriorityGroup.clear();
    bool any = false;
    int highest = 0;
    for (GamepadSelectableGroup* g : selectableGroups)
        if (g && (!any || g->priority > highest)) {
            highest = g->priority;
            any = true;
        }
    for (GamepadSelectableGroup* g : selectableGroups)
        if (g && g->priority == highest)
            m_MaximumPriorityGroup.push_back(g);
}

// Routing --------------------------------------------------------------------------------------------------

void GamepadSelectableGroupController::s_ReactToMovementInput(const engine::input::InputCallbackContext& ctx)
{
    // Stored before the check below, so LeftStickInput stays current even while the focused group
    // follows the other stick.
    leftStickInput = ctx.ReadValueVec2();
    if (m_CurrentSelected && m_CurrentSelected->UseAlternativeSelect())
        return;
    if (m_CurrentSelected)
        m_CurrentSelected->ReactToMovementInput(ctx);
    // Tested afresh, since handling the move may have dropped the focus. An event that finds no
    // focus just picks a group; its direction is not applied.
    if (!m_CurrentSelected)
        SelectFirstSelectable();
}

void GamepadSelectableGroupController::s_ReactToMovementAlternativeInput(const engine::input::InputCallbackContext& ctx)
{
    rightStickInput = ctx.ReadValueVec2();
    if (m_CurrentSelected && !m_CurrentSelected->UseAlternativeSelect())
        return;
    if (m_CurrentSelected)
        m_CurrentSelected->ReactToMovementInput(ctx);
    if (!m_CurrentSelected)
        SelectFirstSelectable();
}

// UseAlternativeSelect is not consulted, so the D-pad reaches the focused group whichever stick it
// follows.
void GamepadSelectableGroupController::s_ChangeSelected_DPad(engine::Vec2 directions)
{
    if (m_CurrentSelected)
        m_CurrentSelected->ChangeSelected_DPad(directions);
    if (!m_CurrentSelected)
        SelectFirstSelectable();
}

void GamepadSelectableGroupController::s_ChangeSelected(engine::Vec2 direction)
{
    if (m_CurrentSelected)
        m_CurrentSelected->ChangeSelected(direction);
    if (!m_CurrentSelected)
        SelectFirstSelectable();
}

void GamepadSelectableGroupController::s_ChangeSelectedOrScroll(engine::Vec2 direction)
{
    if (m_CurrentSelected)
        m_CurrentSelected->ChangeSelectedOrScroll(direction);
    if (!m_CurrentSelected)
        SelectFirstSelectable();
}

void GamepadSelectableGroupController::s_SelectByNumber(int number)
{
    if (m_CurrentSelected)
        m_CurrentSelected->SelectByNumber(number);
    if (!m_CurrentSelected)
        SelectFirstSelectable();
}

bool GamepadSelectableGroupController::PressReciever(const std::vector<GamepadReceiver*>* recieverList)
{
    if (!recieverList || recieverList->empty())
        return false;
    ReceiverPress press;
    press.Add(*recieverList);
    return press.PressAll();
}

bool GamepadSelectableGroupController::PressTopReceivers(Which which)
{
    // Gathering comes before pressing, because a press that enables or disables a group rebuilds
    // the list this loop walks.
    ReceiverPress press;
    for (GamepadSelectableGroup* g : m_MaximumPriorityGroup) {
        if (!g)
            continue;
        switch (which) {
        case Which::Confirm: press.Add(g->confirmRecievers); break;
        case Which::Cancel: press.Add(g->cancelRecievers); break;
        case Which::Second: press.Add(g->confirm2ndRecievers); break;
        case Which::Third: press.Add(g->confirm3rdRecievers); break;
        }
    }
    return press.PressAll();
}

bool GamepadSelectableGroupController::PartnerTookThisUpdate(Pairing pair, int self) const
{
    // Members are numbered 0 and 1, so 1 - self is the partner. If cancel was taken at update
    // count 41, its stamp is 42: the second action is skipped in that update, but compares 43 with
    // 42 in the next one and goes through.
    return m_TookIn[pair][1 - self] == InputUpdate();
}

void GamepadSelectableGroupController::Took(Pairing pair, int self) { m_TookIn[pair][self] = InputUpdate(); }

void GamepadSelectableGroupController::s_ConfirmSelected()
{
    if (!PressTopReceivers(Which::Confirm) && m_CurrentSelected)
        m_CurrentSelected->ConfirmSelected();
}

void GamepadSelectableGroupController::s_AlternativeConfirmSelected()
{
    if (PartnerTookThisUpdate(TabNextAndAlternativeConfirm, 1))
        return;
    // Alternative confirm has no receivers of its own and presses the confirm ones.
    if (PressTopReceivers(Which::Confirm)) {
        Took(TabNextAndAlternativeConfirm, 1);
        return;
    }
    // This call returns nothing, so no stamp is set and the next tab is still routed in the same
    // update.
    if (m_CurrentSelected)
        m_CurrentSelected->AlternativeConfirmSelected();
}

void GamepadSelectableGroupController::s_Confirm2ndActionSelected()
{
    if (PartnerTookThisUpdate(CancelAnd2nd, 1))
        return;
    if (PressTopReceivers(Which::Second)) {
        Took(CancelAnd2nd, 1);
        return;
    }
    if (m_CurrentSelected)
        m_CurrentSelected->Confirm2ndActionSelected();
}

void GamepadSelectableGroupController::s_Confirm3rdActionSelected()
{
    if (!PressTopReceivers(Which::Third) && m_CurrentSelected)
        m_CurrentSelected->Confirm3rdActionSelected();
}

void GamepadSelectableGroupController::s_CancelSelection()
{
    if (PartnerTookThisUpdate(CancelAnd2nd, 0))
        return;
    // The focused group is asked only if no receiver was pressed. It reports whether it used the
    // cancel, so either taker sets the stamp.
    if (PressTopReceivers(Which::Cancel) || (m_CurrentSelected && m_CurrentSelected->CancelSelection()))
        Took(CancelAnd2nd, 0);
}

bool GamepadSelectableGroupController::SelectCategory(float direction)
{
    // A switch may enable or disable groups, which rebuilds the list: walk a snapshot of it.
    if (m_GroupsInUse) {
        // Reached when a switch triggers another category change from within the walk below. The
        // shared buffer is still being read there, so this call works on a copy of its own.
        bool any = false;
        const std::vector<GamepadSelectableGroup*> copy = m_MaximumPriorityGroup;
        for (GamepadSelectableGroup* g : copy)
            any = (g && !g->IsDestroyed() && g->SelectNextGroup(direction, true)) || any;
        return any;
    }
    m_GroupsInUse = true;
    m_Groups.clear();
    for (GamepadSelectableGroup* g : m_MaximumPriorityGroup)
        m_Groups.emplace_back(g);
    bool any = false;
    for (size_t i = 0; i < m_Groups.size(); ++i)
        if (GamepadSelectableGroup* g = m_Groups[i].Get())
            any = g->SelectNextGroup(direction, true) || any;
    m_Groups.clear();
    m_GroupsInUse = false;
    return any;
}

void GamepadSelectableGroupController::s_SelectNextCategory()
{
    if (PartnerTookThisUpdate(TabNextAndAlternativeConfirm, 0))
        return;
    if (SelectCategory(1.0f))
        Took(TabNextAndAlternativeConfirm, 0);
}

// Not paired with another action, so the result is dropped and no stamp is read or set.
void GamepadSelectableGroupController::s_SelectPreviousCategory() { SelectCategory(-1.0f); }

} // namespace durnhold
