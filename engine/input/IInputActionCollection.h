#pragma once
// What a set of actions offers to code that works on any of them (re-binding, prompts): enabling, the
// actions in order, and look-up by name.
#include <string_view>
#include <vector>

namespace engine::input {

class InputAction;

class IInputActionCollection {
public:
    virtual ~IInputActionCollection() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    // Every action, map by map in asset order.
    virtual const std::vector<InputAction*>& Actions() const = 0;
    virtual bool Contains(const InputAction& action) const = 0;
    // By name, id or "Map/Action". With throwIfNotFound a missing name throws InputActionNotFound,
    // otherwise it gives null.
    virtual InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const = 0;
};

} // namespace engine::input
