#pragma once
// The base of the receivers: a button that a group presses when its action arrives, without any element being
// highlighted. A receiver joins one list of the nearest group on its own object or above it while it is
// enabled. Its button is the object a path names (empty: its own object). A receiver without a group or a
// button writes one error line naming its object and stays inert.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"


namespace durnhold {

class GamepadSelectableGroup;

class GamepadReceiver : public engine::Component {
public:
    // The button it presses, or none.
    engine::ui::Button* LinkedButton();
    virtual std::vector<GamepadReceiver*>* RecieverList() = 0;

    void IsActive(bool isActive);
    // Its object is active in the hierarchy and its button is interactable.
    bool Interactable();
    void PressButton();

    GamepadSelectableGroup* Group() const;

protected:
    virtual const std::string& ButtonPath() const = 0;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<GamepadSelectableGroup> gamepadSelectableGroup;

private:
    bool FindGroup();
    engine::Ref<engine::ui::Button> m_Button;
    bool m_Listed = false;
    bool m_Reported = false;
};

} // namespace durnhold
