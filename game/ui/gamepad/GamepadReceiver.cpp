/*
 * Finds a group and a button, joins the list that the derived class picks, and presses the button
 * on request. m_Listed records that membership and gates each press, so a receiver that never
 * joined stays silent.
 */
#include "game/ui/gamepad/GamepadReceiver.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"

namespace durnhold {

bool GamepadReceiver::FindGroup()
{
    if (!gamepadSelectableGroup)
        gamepadSelectableGroup = Owner().GetComponentInParent<GamepadSelectableGroup>();
    return static_cast<bool>(gamepadSelectableGroup);
}

void GamepadReceiver::OnCreated() { FindGroup(); }

GamepadSelectableGroup* GamepadReceiver::Group() const { return gamepadSelectableGroup.Get(); }

engine::ui::Button* GamepadReceiver::LinkedButton()
{
    // Looked up again while the reference is empty, so a button that appears later is still found.
    if (!m_Button)
        if (engine::SceneObject* target = engine::ui::PersistentCall::Resolve(Owner(), ButtonPath()))
            m_Button = target->GetComponent<engine::ui::Button>();
    return m_Button.Get();
}

void GamepadReceiver::OnEnabled()
{
    const bool hasGroup = FindGroup();
    if (!hasGroup || !LinkedButton()) {
        if (!m_Reported)
            Log::e("GamepadReciever\t" + Owner().Name() + ": " + (hasGroup ? "no button at \"" + ButtonPath() + "\"" : std::string("no GamepadSelectableGroup on it or above it")) + ", it presses nothing");
        m_Reported = true;
        return;
    }
    IsActive(true);
}

void GamepadReceiver::OnDisabled() { IsActive(false); }

void GamepadReceiver::IsActive(bool isActive)
{
    // The group is tested before the virtual call. With no list the flag is dropped too, so
    // Interactable answers false.
    std::vector<GamepadReceiver*>* list = gamepadSelectableGroup ? RecieverList() : nullptr;
    if (!list) {
        m_Listed = false;
        return;
    }
    if (isActive) {
        if (!m_Listed && std::find(list->begin(), list->end(), this) == list->end())
            list->push_back(this);
        m_Listed = true;
    } else {
        // Searches the list itself instead of trusting m_Listed, so no pointer to a disabled
        // receiver stays behind.
        if (auto it = std::find(list->begin(), list->end(), this); it != list->end())
            list->erase(it);
        m_Listed = false;
    }
}

bool GamepadReceiver::Interactable()
{
    if (!m_Listed || !Owner().ActiveInHierarchy())
        return false;
    engine::ui::Button* button = LinkedButton();
    return button && button->IsInteractable();
}

void GamepadReceiver::PressButton()
{
    if (!Interactable())
        return;
    // Not null here: Interactable has just found it.
    engine::ui::Button* button = LinkedButton();
    // Built in a reused buffer: a press allocates nothing once the buffer has grown.
    static std::string line;
    line.assign("GamepadReciever\t").append(Owner().Name()).append(": Pressing clicks ").append(button->Owner().Name());
    // Logged before the press, because a press that leads to another receiver's press would
    // overwrite the shared buffer.
    Log::i(line);
    button->Press();
}

} // namespace durnhold
