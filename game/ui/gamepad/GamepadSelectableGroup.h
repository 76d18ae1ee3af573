#pragma once
// One region of a screen that the gamepad navigates: the selectables below it register with it, it keeps
// them sorted by position (top first, or left first with sortHorizontal) and highlights one of them while it
// has the focus. It moves the highlight by stick and D-pad, selects by number, passes confirm and the other
// actions to its current element or to its own receivers, and switches to neighbour groups or categories on
// sideways moves and tabs. The scene's controller gives it the focus.
//
// Real time paces the stick: a held stick steps at once and again each time the shared input pause runs out
// (0.35 s unless inputPauseLength says otherwise), so the navigation works while the game is paused. Confirm
// waits 100 ms of real time after the group is enabled or its focus changes.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PersistentCall.h"
#include "game/ui/gamepad/IGamepadNavigatable.h"

namespace engine::input {
struct InputCallbackContext;
}

namespace durnhold {

class GamepadCategorySwitcher;
class GamepadReceiver;
class GamepadSelectable;
class GamepadSelectableGroupController;

class GamepadSelectableGroup : public engine::Component, public engine::assets::Describable, public IGamepadNavigatable {
public:
    DURN_DESCRIBABLE(GamepadSelectableGroup)

    static constexpr float DefaultInputPause = 0.35f; // s of real time
    static constexpr float InitialDelayLength = 0.1f; // s of real time

    // Designer settings.
    int priority = 0;
    bool sortHorizontal = false;
    bool selectByNumber = false;
    bool directlyConfirmNumberSelection = false;
    bool useDPadLikeNumbers = false;
    bool useDPadOnly = false;
    bool useAlternativeConfirm = false;
    bool useAlternativeSelect = false;
    std::vector<std::string> nextSelectedGroupLeft;  // paths to neighbour groups' objects, tried in order
    std::vector<std::string> nextSelectedGroupRight;
    std::string buttonPressLeft;  // path to a button or toggle pressed when no neighbour takes a move
    std::string buttonPressRight;
    std::vector<engine::ui::PersistentCall> onSelected;
    std::vector<engine::ui::PersistentCall> onDelesected;
    float inputPauseLength = 0.0f; // s; 0 or less: DefaultInputPause
    bool useCategorySwapInvokes = false;

    // Registered while enabled.
    std::vector<GamepadSelectable*> groupSelectables;
    std::vector<GamepadReceiver*> cancelRecievers;
    std::vector<GamepadReceiver*> confirmRecievers;
    std::vector<GamepadReceiver*> confirm2ndRecievers;
    std::vector<GamepadReceiver*> confirm3rdRecievers;
    std::vector<GamepadCategorySwitcher*> categories;

    void Inject(GamepadSelectableGroupController* controller) { gamepadSelectableGroupController = controller; }
    GamepadSelectableGroupController* Controller() const { return gamepadSelectableGroupController; }

    // IGamepadNavigatable: a group is selectable while it is visible.
    engine::SceneObject& GameObject() const override { return Owner(); }
    bool IsSelectable() const override;
    engine::Vec2 Position() const override;

    bool IsEmpty() const { return groupSelectables.empty(); }
    bool UseAlternativeSelect() const { return useAlternativeSelect; }
    GamepadSelectable* CurrentSelected() const { return currentSelected; }
    bool IsVisible() const;
    // The controller's focused group is this one.
    virtual bool IsSelected() const;
    bool IsGroupSelectedFlag() const { return isSelected; }
    bool IgnoreNewSelections() const { return ignoreNewSelections; }
    void SetIgnoreNewSelections(bool value) { ignoreNewSelections = value; }
    bool IgnoreSelectionEnter() const { return ignoreSelectionEnter; }
    void SetIgnoreSelectionEnter(bool value) { ignoreSelectionEnter = value; }
    bool InitialDelay() const;
    bool WaitingDelayedSorting() const { return waitingDelayedSorting; }

    virtual void ChangeSelected(engine::Vec2 direction);
    virtual void ChangeSelectedOrScroll(engine::Vec2 direction);
    virtual void ChangeSelected_DPad(engine::Vec2 direction);
    virtual bool Scroll(engine::Vec2 direction) { return false; }
    virtual bool UseDPadOptions(engine::Vec2 direction);
    virtual void SelectFirstPossible();
    virtual void ConfirmSelected();
    virtual void AlternativeConfirmSelected();
    virtual void ConfirmSelected(bool ignoreVisibility);
    virtual void Confirm2ndActionSelected();
    virtual void Confirm3rdActionSelected();
    // True when the cancel found a taker: the current element consumed it or a menu was closed.
    virtual bool CancelSelection();
    virtual void SetSelected(GamepadSelectable* newSelected, bool selectedViaMouse);
    virtual void SetSelectedViaMouse(GamepadSelectable* newSelected);
    virtual void SetSelectedGroup();

    void AddToGroup(GamepadSelectable& addedSelectable);
    void RemoveFromGroup(GamepadSelectable& removedSelectable);
    void SortSelectableGroup();
    void SelectNextToCurrentlySelected();
    void SetGroupIsSelected(bool isSelected);
    void ReactToMovementInput(const engine::input::InputCallbackContext& ctx);
    bool SelectNextGroup(float nextDirection, bool useCategorySwap);
    void SelectByNumber(int position);
    void SelectNearestSelectable(int startIndex, bool ignoreSelectableAtStartIndex);
    // Presses a button (its click) or flips a toggle, if it is there and interactable; true if it was.
    static bool ConfirmSelectable(engine::SceneObject* usedSelectable);
    void UpdateInputPauseEnd();
    void StartInitialDelay();

    // The end of the input pause that every group shares, in s of real time since the start.
    static double InputPauseEnd() { return s_InputPauseEnd; }
    static bool IsInputPauseOver();
    static void ResetInputPause() { s_InputPauseEnd = 0.0; }

    // The per-frame step: validation, then the stick repeat when the pause is over. Public for the benchmark.
    void OnUpdate() override;

    template <class V>
    void Describe(V& v)
    {
        DescribeGroup(v);
    }

protected:
    template <class V>
    void DescribeGroup(V& v)
    {
        v("priority", priority);
        v("sortHorizontal", sortHorizontal);
        v("selectByNumber", selectByNumber);
        v("directlyConfirmNumberSelection", directlyConfirmNumberSelection);
        v("useDPadLikeNumbers", useDPadLikeNumbers);
        v("useDPadOnly", useDPadOnly);
        v("useAlternativeConfirm", useAlternativeConfirm);
        v("useAlternativeSelect", useAlternativeSelect);
        v("nextSelectedGroupLeft", nextSelectedGroupLeft);
        v("nextSelectedGroupRight", nextSelectedGroupRight);
        v("buttonPressLeft", buttonPressLeft);
        v("buttonPressRight", buttonPressRight);
        v("onSelected", onSelected);
        v("onDelesected", onDelesected);
        v("inputPauseLength", inputPauseLength);
        v("useCategorySwapInvokes", useCategorySwapInvokes);
    }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::async::Routine DelayedSorting();
    GamepadSelectableGroup* Neighbour(const std::vector<std::string>& paths) const;
    int IndexOf(const GamepadSelectable* selectable) const;

    GamepadSelectable* currentSelected = nullptr;
    bool isSelected = false;
    GamepadSelectableGroupController* gamepadSelectableGroupController = nullptr;
    bool ignoreNewSelections = false;
    bool ignoreSelectionEnter = false;
    bool waitingDelayedSorting = false;
    engine::async::RoutineHandle m_SortRoutine;
    double m_InitialDelayEnd = 0.0; // s of real time; the earliest start still waiting decides
    bool m_Registered = false;
    bool m_ReportedNoController = false;

    static inline double s_InputPauseEnd = 0.0;
};

} // namespace durnhold
