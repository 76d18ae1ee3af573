#pragma once
// The gamepad navigation of one scene: it keeps the enabled groups in order of preference, gives one of them
// the focus, and routes the events of the navigation input to them. Moves go to the focused group; confirm,
// cancel and the second and third actions first press the receivers of the highest-priority groups and reach
// the focused group only when none was pressed; the tabs go to every highest-priority group.
//
// The default bindings put two actions on one button (east: cancel and the second action; right shoulder:
// the next tab and the alternative confirm). A press acts once: when one of such a pair finds a taker in an
// input update, its partner is not routed in that update.
//
// One instance per scene container; it subscribes to the navigation input when injected and lets go when its
// container is disposed. Routing an event allocates nothing: the receivers are gathered in a reused buffer.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/di/Lifecycle.h"

namespace engine {
class SceneManager;
}
namespace engine::input {
struct InputCallbackContext;
}

namespace durnhold {

class GamepadReceiver;
class GamepadSelectableGroup;
class INavigationInput;

class GamepadSelectableGroupController final : public engine::di::IDisposable {
public:
    GamepadSelectableGroupController();
    ~GamepadSelectableGroupController() override;
    GamepadSelectableGroupController(const GamepadSelectableGroupController&) = delete;
    GamepadSelectableGroupController& operator=(const GamepadSelectableGroupController&) = delete;

    void Inject(INavigationInput* navInput, engine::SceneManager* scenes);
    // The container is going: the navigation input is let go of.
    void Dispose() override;

    void AddGroup(GamepadSelectableGroup& addedGroup);
    void RemoveGroup(GamepadSelectableGroup& removedGroup);
    void SetSelectedGroup(GamepadSelectableGroup* newSelected);
    bool IsSelected(const GamepadSelectableGroup& group) const { return m_CurrentSelected == &group; }
    GamepadSelectableGroup* CurrentSelected() const { return m_CurrentSelected; }

    void SelectFirstSelectable();
    void SelectFirstNonEmpty();
    void UpdateMaximumPriorityGroup();

    // Presses every receiver of the list that is interactable; true if one was.
    static bool PressReciever(const std::vector<GamepadReceiver*>* recieverList);
    // Every highest-priority group moves to its neighbour or swaps its categories; true if one did.
    bool SelectCategory(float direction);

    const std::vector<GamepadSelectableGroup*>& SelectableGroups() const { return selectableGroups; }
    const std::vector<GamepadSelectableGroup*>& MaximumPriorityGroup() const { return m_MaximumPriorityGroup; }
    engine::Vec2 LeftStickInput() const { return leftStickInput; }
    engine::Vec2 RightStickInput() const { return rightStickInput; }
    INavigationInput* NavigationInput() const { return m_NavigationInput; }
    // Phones show no highlight while the menu scene is loaded.
    bool IsMenuLoaded(const GamepadSelectableGroup& asking) const;

    // The handlers of the navigation events.
    void s_ReactToMovementInput(const engine::input::InputCallbackContext& ctx);
    void s_ReactToMovementAlternativeInput(const engine::input::InputCallbackContext& ctx);
    void s_ChangeSelected_DPad(engine::Vec2 directions);
    void s_ConfirmSelected();
    void s_AlternativeConfirmSelected();
    void s_Confirm2ndActionSelected();
    void s_Confirm3rdActionSelected();
    void s_CancelSelection();
    void s_SelectNextCategory();
    void s_SelectPreviousCategory();
    // Routed like the handlers, with no event wired to them.
    void s_ChangeSelected(engine::Vec2 direction);
    void s_ChangeSelectedOrScroll(engine::Vec2 direction);
    void s_SelectByNumber(int number);

private:
    // The actions that share a button by default, paired.
    enum Pairing { CancelAnd2nd, TabNextAndAlternativeConfirm, PairingCount };
    enum class Which { Confirm, Cancel, Second, Third };

    // Presses the receivers of the highest-priority groups; true if one was.
    bool PressTopReceivers(Which which);
    bool PartnerTookThisUpdate(Pairing pair, int self) const;
    void Took(Pairing pair, int self);
    void Unsubscribe();

    std::vector<GamepadSelectableGroup*> selectableGroups;
    GamepadSelectableGroup* m_CurrentSelected = nullptr;
    std::vector<GamepadSelectableGroup*> m_MaximumPriorityGroup;
    engine::Vec2 leftStickInput;
    engine::Vec2 rightStickInput;
    INavigationInput* m_NavigationInput = nullptr;
    engine::SceneManager* m_Scenes = nullptr;
    std::vector<engine::ScopedConnection> m_Connections;
    std::vector<engine::Ref<GamepadSelectableGroup>> m_Groups; // reused by the tab actions
    bool m_GroupsInUse = false;
    // Per pair and member: the input update in which it last found a taker (0: never).
    std::uint64_t m_TookIn[PairingCount][2] = {};
};

} // namespace durnhold
