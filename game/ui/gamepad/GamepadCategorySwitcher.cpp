/*
 * Enters itself in a list that its group owns and, when told to step, presses one of two buttons
 * found by path. The group holds plain pointers, so leaving the list on disable is what keeps them
 * valid.
 */
#include "game/ui/gamepad/GamepadCategorySwitcher.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"

namespace durnhold {

void GamepadCategorySwitcher::OnCreated() { gamepadSelectableGroup = Owner().GetComponentInParent<GamepadSelectableGroup>(); }

std::vector<GamepadCategorySwitcher*>* GamepadCategorySwitcher::RecieverList()
{
    GamepadSelectableGroup* group = gamepadSelectableGroup.Get();
    return group ? &group->categories : nullptr;
}

void GamepadCategorySwitcher::OnEnabled()
{
    // A second try: OnCreated may have run before the object had a group above it.
    if (!gamepadSelectableGroup)
        gamepadSelectableGroup = Owner().GetComponentInParent<GamepadSelectableGroup>();
    if (!gamepadSelectableGroup) {
        if (!m_Reported)
            Log::e("GamepadCategorySwitcher\t" + Owner().Name() + ": no GamepadSelectableGroup on it or above it, it switches nothing");
        m_Reported = true;
        return;
    }
    IsActive(true);
}

void GamepadCategorySwitcher::OnDisabled() { IsActive(false); }

void GamepadCategorySwitcher::IsActive(bool isActive)
{
    std::vector<GamepadCategorySwitcher*>* list = RecieverList();
    if (!list)
        return;
    // Looking first makes repeated calls harmless: no double entry on activation, nothing erased
    // when absent.
    auto it = std::find(list->begin(), list->end(), this);
    if (isActive && it == list->end())
        list->push_back(this);
    else if (!isActive && it != list->end())
        list->erase(it);
}

void GamepadCategorySwitcher::Click(const std::string& path)
{
    // The path is resolved at each click, so a replaced button is found. A missing object, a
    // missing button or one that is not interactable makes the click do nothing.
    engine::SceneObject* target = engine::ui::PersistentCall::Resolve(Owner(), path);
    engine::ui::Button* button = target ? target->GetComponent<engine::ui::Button>() : nullptr;
    if (button && button->IsInteractable())
        button->Press();
}

void GamepadCategorySwitcher::Next() { Click(nextButton); }
void GamepadCategorySwitcher::Previous() { Click(previousButton); }

} // namespace durnhold
