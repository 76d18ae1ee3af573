#pragma once
// A named group of actions that is enabled and disabled as one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

class InputAction;
class InputActionAsset;
class InputSystem;

class InputActionMap {
public:
    InputActionMap(std::string name, std::string id, InputActionAsset* asset);
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return m_Name; }
    const std::string& Id() const { return m_Id; }
    InputActionAsset* Asset() const { return m_Asset; }
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return m_Actions; }
    // By name or id; null when the map has no such action.
    InputAction* FindAction(std::string_view nameOrId) const;

    void Enable();
    // Cancels the actions that are in progress.
    void Disable();
    bool Enabled() const { return m_Enabled; }

private:
    friend class InputActionAsset;
    friend class InputSystem;
    InputAction& AddAction(std::unique_ptr<InputAction> action);
    void Evaluate(InputSystem& system, unsigned layoutMask);

    std::string m_Name;
    std::string m_Id;
    InputActionAsset* m_Asset;
    std::vector<std::unique_ptr<InputAction>> m_Actions;
    bool m_Enabled = false;
};

} // namespace engine::input
