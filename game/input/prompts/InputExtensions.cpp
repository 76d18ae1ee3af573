/*
 * Collects binding paths of named actions and turns a default path into the name of an enumerator.
 * GetStringKeys returns effective paths unchanged, while the header's GetKeys passes default paths
 * through KeyName and compares the result with the name table of the wanted enum.
 */
#include "game/input/prompts/InputExtensions.h"

#include <algorithm>
#include <cctype>

namespace durnhold {
namespace {
void EraseAll(std::string& text, std::string_view what)
{
    // An empty text is found at every position and erasing it changes nothing, so the loop below
    // would never end.
    if (what.empty())
        return;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}
} // namespace

std::vector<std::string> InputExtensions::GetStringKeys(const engine::input::IInputActionCollection& input, std::string_view key,
                                                        const std::vector<std::string>& actionsNames)
{
    std::vector<std::string> paths;
    for (const std::string& name : actionsNames) {
        const engine::input::InputAction* action = input.FindAction(name);
        if (!action)
            continue;
        for (const auto& binding : action->Bindings())
            if (binding.EffectivePath().find(key) != std::string::npos)
                paths.push_back(binding.EffectivePath());
    }
    return paths;
}

// A value outside 0 to 9 gives "Digit0".
std::string InputExtensions::DigitKey(int digit) { return "Digit" + std::to_string(digit >= 0 && digit <= 9 ? digit : 0); }

std::string InputExtensions::KeyName(std::string_view path, std::string_view bindingPath)
{
    std::string rest(path);
    EraseAll(rest, std::string(bindingPath) + "/");
    EraseAll(rest, "Button");
    // Only a lone digit is replaced: "1" becomes "Digit1", while "f1" just becomes "F1".
    if (rest.size() == 1 && std::isdigit(static_cast<unsigned char>(rest[0])))
        rest = DigitKey(rest[0] - '0');
    if (!rest.empty())
        rest[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    return rest;
}

} // namespace durnhold
