#pragma once
// A set of input icons: control paths ("<Gamepad>/buttonSouth", "<Keyboard>/space") mapped to sprites. A path
// without an icon falls back to its parent path ("<Gamepad>/leftStick/up" to "<Gamepad>/leftStick").
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"

namespace durnhold {

struct GamepadIcon {
    std::string path;
    const engine::Sprite* icon = nullptr; // may be absent

    template <class V>
    void Describe(V& v)
    {
        v("path", path);
        v("icon", icon);
    }
};

class InputIconSpriteData : public engine::assets::Asset {
public:
    DURN_DESCRIBABLE(InputIconSpriteData)

    std::vector<GamepadIcon> icons;

    // A fresh path-to-icon view of the list.
    std::map<std::string, const engine::Sprite*> Sprites() const;
    // The first entry of the path that has an icon; otherwise, after a warning (none for keyboard paths), the
    // same for the parent path while the path has three parts or more.
    bool TryGetIcon(std::string_view path, const engine::Sprite*& icon) const;
    // Authoring: a new entry without an icon unless the path is listed; drop blank paths and sort by path.
    void Add(std::string_view path);
    void Sort();

    template <class V>
    void Describe(V& v)
    {
        v("icons", icons);
    }
};

} // namespace durnhold
