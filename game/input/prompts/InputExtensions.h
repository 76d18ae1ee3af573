#pragma once
// Reading an action's bindings for prompts and tip tables: the effective control paths of some device, or the
// keys (or mouse buttons) of the default ones.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/input/IInputActionCollection.h"
#include "engine/input/InputAction.h"

namespace durnhold {

class InputExtensions {
public:
    // Action by action and binding by binding, the effective paths that contain key; unknown names add nothing.
    static std::vector<std::string> GetStringKeys(const engine::input::IInputActionCollection& input, std::string_view key,
                                                  const std::vector<std::string>& actionsNames);

    // The members of T named by the default paths that contain bindingPath: the path without bindingPath + "/"
    // and "Button", a digit as its digit key, the first letter upper-cased ("<Keyboard>/space" gives Space,
    // "<Keyboard>/1" Digit1, "<Mouse>/leftButton" Left). Overrides are not looked at.
    template <class T>
    static std::vector<T> GetKeys(const engine::input::IInputActionCollection& input, std::string_view bindingPath,
                                  const std::vector<std::string>& actionsNames)
    {
        std::vector<T> keys;
        for (const std::string& name : actionsNames) {
            const engine::input::InputAction* action = input.FindAction(name);
            if (!action)
                continue;
            for (const auto& binding : action->Bindings()) {
                if (binding.path.find(bindingPath) == std::string::npos)
                    continue;
                const std::string rest = KeyName(binding.path, bindingPath);
                const auto& names = engine::assets::EnumNames<T>::Names;
                for (size_t i = 0; i < names.size(); ++i)
                    if (!rest.empty() && names[i] == rest) {
                        keys.push_back(static_cast<T>(i));
                        break;
                    }
            }
        }
        return keys;
    }

    // "Digit0" to "Digit9".
    static std::string DigitKey(int digit);
    // The name GetKeys looks up for one default path.
    static std::string KeyName(std::string_view path, std::string_view bindingPath);
};

} // namespace durnhold
