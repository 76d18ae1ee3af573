/*
 * Keeps a group of actions under one enabled flag and passes enabling, disabling and evaluation on
 * to them in the order they were added. The map owns its actions, and each action points back to
 * it.
 */
#include "engine/input/InputActionMap.h"

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace engine::input {

InputActionMap::InputActionMap(std::string name, std::string id, InputActionAsset* asset)
    : m_Name(std::move(name)), m_Id(std::move(id)), m_Asset(asset)
{
}

// Defaulted here and not in the header, because destroying the unique_ptr members needs the full
// InputAction type.
InputActionMap::~InputActionMap() = default;

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const
{
    for (const auto& a : m_Actions)
        if (a->Name() == nameOrId || (!a->Id().empty() && a->Id() == nameOrId))
            return a.get();
    return nullptr;
}

InputAction& InputActionMap::AddAction(std::unique_ptr<InputAction> action)
{
    // Must come before the move, which leaves the action pointer null.
    action->m_Map = this;
    m_Actions.push_back(std::move(action));
    return *m_Actions.back();
}

void InputActionMap::Enable()
{
    if (m_Enabled)
        return;
    m_Enabled = true;
    // A map without an asset has no input system to hand to its actions, so only its flag changes.
    if (!m_Asset)
        return;
    for (const auto& a : m_Actions)
        a->OnEnabled(m_Asset->System());
}

void InputActionMap::Disable()
{
    if (!m_Enabled)
        return;
    // Cleared before the actions are told, so a callback that calls Disable again returns at the
    // check above.
    m_Enabled = false;
    for (const auto& a : m_Actions)
        a->OnDisabled();
}

// The enabled flag is tested before each action, so when a callback disables the map the remaining
// actions are skipped in this round.
void InputActionMap::Evaluate(InputSystem& system, unsigned layoutMask)
{
    // Index loops: a callback may add a listener or switch maps, never add actions.
    for (size_t i = 0; i < m_Actions.size() && m_Enabled; ++i)
        m_Actions[i]->Evaluate(system, layoutMask);
}

} // namespace engine::input
