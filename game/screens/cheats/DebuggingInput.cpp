/*
 * Builds an input asset from the JSON text below and keeps raw pointers to its map and two
 * actions. Receivers register through the DebuggingActions view, a thin handle that works on the
 * wrapper's own list and holds nothing else. The wrapper owns the asset but not the receivers, so
 * a receiver has to be removed before it dies if the wrapper lives on. Actions report nothing
 * useful until Enable is called.
 */
#include "game/screens/cheats/DebuggingInput.h"

#include <algorithm>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"

namespace durnhold {

// The map and action names must match the lookups in the constructor, and each binding's "action"
// must repeat an action's name.
const std::string_view DebuggingInput::AssetJson = R"({
  "name": "DebuggingInput",
  "maps": [
    {
      "name": "Debugging",
      "id": "6f3c1e2a-8d4b-4c7e-9a15-2b7d0e9c4f81",
      "actions": [
        { "name": "Open Performance Overlay", "type": "Button", "id": "a2d94b60-3f1e-4b8a-b6c2-71e05d9a3c47",
          "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false },
        { "name": "Open Radial Menu", "type": "Button", "id": "c81e5f27-94a0-4d3b-8e6f-0b2a7c3d9e15",
          "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false }
      ],
      "bindings": [
        { "name": "", "id": "4b7a2c90-1e6d-4f35-a8b9-5c0d3e7f2a61", "path": "<Gamepad>/rightStickPress",
          "interactions": "", "processors": "", "groups": "", "action": "Open Performance Overlay",
          "isComposite": false, "isPartOfComposite": false },
        { "name": "", "id": "e9f03d18-7b2c-4a6e-9d41-3f8b6a0c5e27", "path": "<Gamepad>/leftStickPress",
          "interactions": "", "processors": "", "groups": "", "action": "Open Radial Menu",
          "isComposite": false, "isPartOfComposite": false }
      ]
    }
  ],
  "controlSchemes": []
})";

// The pointers taken here belong to the asset and are valid only as long as it is.
DebuggingInput::DebuggingInput()
    : m_Asset(engine::input::InputActionAsset::FromJson(AssetJson, "DebuggingInput", engine::input::InputSystem::Main()))
{
    m_Debugging = m_Asset->FindActionMap("Debugging", true);
    m_OpenPerformanceOverlay = m_Asset->FindAction("Debugging/Open Performance Overlay", true);
    m_OpenRadialMenu = m_Asset->FindAction("Debugging/Open Radial Menu", true);
}

DebuggingInput::~DebuggingInput() { Dispose(); }

void DebuggingInput::Enable() { m_Asset->Enable(); }
void DebuggingInput::Disable() { m_Asset->Disable(); }

void DebuggingInput::Dispose()
{
    if (!m_Asset)
        return;
    // Must come before the reset: unsubscribing goes through the action pointers, which die with
    // the asset. The early return above lets the destructor follow an explicit Dispose.
    Debugging().SetCallbacks(nullptr);
    m_Asset.reset();
    m_Debugging = nullptr;
    m_OpenPerformanceOverlay = m_OpenRadialMenu = nullptr;
}

DebuggingInput::InputAction* DebuggingInput::FindAction(std::string_view nameOrId, bool throwIfNotFound) const
{
    return m_Asset->FindAction(nameOrId, throwIfNotFound);
}

const std::vector<DebuggingInput::InputAction*>& DebuggingInput::Actions() const { return m_Asset->Actions(); }

void DebuggingInput::DebuggingActions::Enable() const { Get().Enable(); }
void DebuggingInput::DebuggingActions::Disable() const { Get().Disable(); }
bool DebuggingInput::DebuggingActions::enabled() const { return Get().Enabled(); }

void DebuggingInput::DebuggingActions::Subscribe(IDebuggingActions* instance, bool add) const
{
    using Handler = void (IDebuggingActions::*)(const CallbackContext&);
    // Adding and removing share this table, so they always cover the same two actions in three
    // phases, six subscriptions for each receiver.
    const std::pair<InputAction*, Handler> handlers[] = {
        {&OpenPerformanceOverlay(), &IDebuggingActions::OnOpenPerformanceOverlay},
        {&OpenRadialMenu(), &IDebuggingActions::OnOpenRadialMenu},
    };
    for (const auto& [action, handler] : handlers)
        for (auto* phase : {&action->Started, &action->Performed, &action->Canceled}) {
            if (add)
                phase->Add(instance, handler);
            else
                phase->Remove(instance, handler);
        }
}

void DebuggingInput::DebuggingActions::AddCallbacks(IDebuggingActions* instance) const
{
    auto& list = m_Wrapper->m_Receivers;
    // A second registration would make every phase call the receiver twice, so duplicates are
    // ignored, as is null.
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end())
        return;
    list.push_back(instance);
    Subscribe(instance, true);
}

void DebuggingInput::DebuggingActions::RemoveCallbacks(IDebuggingActions* instance) const
{
    auto& list = m_Wrapper->m_Receivers;
    const auto it = std::find(list.begin(), list.end(), instance);
    // An unknown receiver has no subscriptions to take back.
    if (it == list.end())
        return;
    list.erase(it);
    Subscribe(instance, false);
}

void DebuggingInput::DebuggingActions::SetCallbacks(IDebuggingActions* instance) const
{
    auto& list = m_Wrapper->m_Receivers;
    // Unsubscribes directly because RemoveCallbacks would erase from the list during this loop.
    // With null, the AddCallbacks below does nothing and the list stays empty.
    for (IDebuggingActions* registered : list)
        Subscribe(registered, false);
    list.clear();
    AddCallbacks(instance);
}

} // namespace durnhold
