#pragma once
// One element of a screen that the gamepad can highlight and press. It registers with the nearest group on
// its own object or above it (or the one a path names) while it is enabled, shows its highlight through the
// designer-wired OnSelect and OnDeselect calls, and follows the pointer: hovering it gives its group the
// focus and highlights it. Kinds override what selecting, confirming, cancelling and sideways moves do.
// An element without a group writes one error line naming its object and stays inert.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/PersistentCall.h"
#include "game/input/mode/InputMode.h"
#include "game/ui/gamepad/IGamepadNavigatable.h"
#include "game/ui/gamepad/IGamepadSelectable.h"

namespace durnhold {

class GamepadSelectableGroup;

class GamepadSelectable : public engine::Component,
                          public engine::assets::Describable,
                          public IGamepadSelectable,
                          public IGamepadNavigatable,
                          public engine::ui::IPointerEnterHandler {
public:
    DURN_DESCRIBABLE(GamepadSelectable)

    std::string parentSelectableGroup; // path to the group's object; empty: the nearest group above
    std::vector<engine::ui::PersistentCall> OnSelect;
    std::vector<engine::ui::PersistentCall> OnDeselect;
    bool deselectIfNotGamepad = false;

    bool IsSelected() const { return isSelected; }
    GamepadSelectableGroup* SelectableGroup() const;
    void SetSelectableGroup(GamepadSelectableGroup* group);
    static InputMode currentInputMode();

    engine::SceneObject& GameObject() const override { return Owner(); }
    engine::Vec2 Position() const override;
    // Base: its object is active in the hierarchy.
    bool IsSelectable() const override;
    virtual bool IsChangedTroughHorizontalMoves() const { return false; }
    virtual bool IsChangedTroughVerticalMoves() const { return false; }
    // Base: the system's pointer cursor is shown.
    virtual bool IsMouseSelectionAllowed() const;

    void SetSelected(bool selected, bool selectedViaMouse) override;
    // Gives its group the focus and highlights it, for designer-wired events.
    void SetSelect();
    void Confirm() override;
    virtual void Confirm2ndAction();
    virtual void Confirm3rdAction();
    // True when it consumed the cancel; base false.
    virtual bool Cancel() { return false; }
    virtual void HorizontalSelectionShift(float valueChange);
    virtual void VerticalSelectionShift(float valueChange);

    void OnPointerEnter(const engine::ui::PointerEventData& eventData) override;

    template <class V>
    void Describe(V& v)
    {
        DescribeSelectable(v);
    }

protected:
    template <class V>
    void DescribeSelectable(V& v)
    {
        v("parentSelectableGroup", parentSelectableGroup);
        v("OnSelect", OnSelect);
        v("OnDeselect", OnDeselect);
        v("deselectIfNotGamepad", deselectIfNotGamepad);
    }

    void OnEnabled() override;
    void OnDisabled() override;

    // Kinds that find their control below them name it in one error line once and stay inert without it.
    void ReportMissing(const char* kind, const char* what);

private:
    void OnInputModeChanged(InputMode mode);
    void RaiseSelect(bool selected);

    engine::Ref<GamepadSelectableGroup> m_Group;
    engine::ScopedConnection m_ModeChanged;
    bool isSelected = false;
    bool m_Registered = false;
    bool m_ReportedNoGroup = false;
    bool m_ReportedMissing = false;
};

} // namespace durnhold
