/*
 * Pairs the text term of each tip with what to press, as control paths, keys or mouse buttons, and
 * leaves the search in the bindings to InputExtensions. The lists keep the order of TipsData, and
 * two tips with the same term stay two entries.
 */
#include "game/input/tips/TipStateDescription.h"

#include "game/input/prompts/InputExtensions.h"

namespace durnhold {

std::vector<std::pair<std::string, std::vector<std::string>>> TipStateDescription::GeStringtMap(
    const engine::input::IInputActionCollection& input) const
{
    std::vector<std::pair<std::string, std::vector<std::string>>> map;
    for (const TipData& tip : TipsData) {
        // A tip without a condition is shown.
        if (tip.Condition && !tip.Condition->IsMet())
            continue;
        std::vector<std::string> paths = InputExtensions::GetStringKeys(input, tip.BindingPath, tip.actionName);
        // Only these two devices have a counterpart; a "<Gamepad>" tip gets null and shows its own
        // paths alone. The tip's own device comes first: for "<Keyboard>", "<Keyboard>/e" precedes
        // "<Mouse>/leftButton".
        const char* other = tip.BindingPath == MousePath ? KeyboardPath : (tip.BindingPath == KeyboardPath ? MousePath : nullptr);
        if (other)
            for (std::string& path : InputExtensions::GetStringKeys(input, other, tip.actionName))
                paths.push_back(std::move(path));
        if (!paths.empty())
            map.emplace_back(tip.locKey, std::move(paths));
    }
    return map;
}

// A "<Mouse>" tip bound to the left button drops out here, as "Left" names no Key; GetMouseMap
// picks it up.
std::vector<std::pair<std::string, std::vector<Key>>> TipStateDescription::GetMap(const engine::input::IInputActionCollection& input) const
{
    std::vector<std::pair<std::string, std::vector<Key>>> map;
    for (const TipData& tip : TipsData)
        if (auto keys = InputExtensions::GetKeys<Key>(input, tip.BindingPath, tip.actionName); !keys.empty())
            map.emplace_back(tip.locKey, std::move(keys));
    return map;
}

std::vector<std::pair<std::string, std::vector<MouseButton>>> TipStateDescription::GetMouseMap(
    const engine::input::IInputActionCollection& input) const
{
    std::vector<std::pair<std::string, std::vector<MouseButton>>> map;
    for (const TipData& tip : TipsData)
        if (auto buttons = InputExtensions::GetKeys<MouseButton>(input, tip.BindingPath, tip.actionName); !buttons.empty())
            map.emplace_back(tip.locKey, std::move(buttons));
    return map;
}

} // namespace durnhold
