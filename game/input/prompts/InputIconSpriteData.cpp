/*
 * Finds the sprite of a control path by a linear walk over the list, retrying with ever shorter
 * paths, and offers the list upkeep used in authoring.
 */
#include "game/input/prompts/InputIconSpriteData.h"

#include <algorithm>
#include <cctype>

#include "game/core/log/Log.h"

namespace durnhold {

std::map<std::string, const engine::Sprite*> InputIconSpriteData::Sprites() const
{
    // emplace keeps the first entry of a repeated path even if its icon is null, whereas
    // TryGetIcon passes over such an entry.
    std::map<std::string, const engine::Sprite*> sprites;
    for (const GamepadIcon& entry : icons)
        sprites.emplace(entry.path, entry.icon);
    return sprites;
}

bool InputIconSpriteData::TryGetIcon(std::string_view path, const engine::Sprite*& icon) const
{
    for (const GamepadIcon& entry : icons)
        if (entry.path == path && entry.icon) {
            icon = entry.icon;
            return true;
        }
    if (path.find("<Keyboard>") == std::string_view::npos)
        Log::w("InputIconSpriteData\tNo icon for '" + std::string(path) + "' found!\n\t\t" + AssetPath());
    // "<Gamepad>/leftStick/up" has two slashes and is retried as "<Gamepad>/leftStick"; that has
    // one, so a miss there ends the search, and the bare device is never looked up.
    if (std::count(path.begin(), path.end(), '/') < 2) {
        icon = nullptr;
        return false;
    }
    return TryGetIcon(path.substr(0, path.rfind('/')), icon);
}

void InputIconSpriteData::Add(std::string_view path)
{
    for (const GamepadIcon& entry : icons)
        if (entry.path == path)
            return;
    icons.push_back({std::string(path), nullptr});
}

void InputIconSpriteData::Sort()
{
    // all_of is true for an empty range, so empty paths go too.
    std::erase_if(icons, [](const GamepadIcon& entry) {
        return std::all_of(entry.path.begin(), entry.path.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    });
    // Stability keeps repeated paths in their order, so the same entry still comes first.
    std::stable_sort(icons.begin(), icons.end(), [](const GamepadIcon& a, const GamepadIcon& b) { return a.path < b.path; });
}

} // namespace durnhold
