#pragma once
// A set of action maps read from an action asset's JSON text. Every asset made from the same text is an
// independent copy with its own action states; it registers with an input system, which delivers the
// callbacks of all assets in the order they were made, and within one asset map by map, action by action.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/IInputActionCollection.h"

namespace engine::input {

class InputActionMap;
class InputSystem;

class InputActionNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InputActionAsset final : public IInputActionCollection {
public:
    explicit InputActionAsset(std::string name, InputSystem& system);
    ~InputActionAsset() override;
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    // Reads the asset format: {"name", "maps": [{"name", "id", "actions": [...], "bindings": [...]}]}.
    // Bad parts are reported with an error line naming the source, the action and the binding: an action
    // of an unknown type, or a binding naming no action of its map, is left out; a binding whose path names
    // no control is kept (so binding indices stay as the designer wrote them) but binds nothing. Text that is
    // not an asset at all gives an empty asset and one error line.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text, std::string_view source, InputSystem& system);

    const std::string& Name() const { return m_Name; }
    InputSystem& System() const { return m_System; }
    const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return m_Maps; }
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;

    void Enable() override;
    void Disable() override;
    const std::vector<InputAction*>& Actions() const override { return m_AllActions; }
    bool Contains(const InputAction& action) const override;
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const override;

private:
    friend class InputSystem;
    void Evaluate(unsigned layoutMask);

    std::string m_Name;
    InputSystem& m_System;
    std::vector<std::unique_ptr<InputActionMap>> m_Maps;
    std::vector<InputAction*> m_AllActions;
};

} // namespace engine::input
