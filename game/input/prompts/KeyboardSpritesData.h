#pragma once
// Sprite tables by key and by mouse button, for prompts drawn from key values instead of control paths.
#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/data/BalanceObject.h"
#include "game/input/prompts/InputKeys.h"

namespace durnhold {

struct KeySprite {
    durnhold::Key Key = durnhold::Key::None;
    const engine::Sprite* Sprite = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("Key", Key);
        v("Sprite", Sprite);
    }
};

class KeyboardSpritesData : public BalanceObject {
public:
    DURN_ASSET(KeyboardSpritesData)

    std::vector<KeySprite> Sprites;

    // A fresh key-to-sprite view of the list; the first entry of a key wins.
    std::map<Key, const engine::Sprite*> KeySprites() const
    {
        std::map<Key, const engine::Sprite*> sprites;
        for (const KeySprite& entry : Sprites)
            sprites.emplace(entry.Key, entry.Sprite);
        return sprites;
    }

    template <class V>
    void Describe(V& v)
    {
        v("Sprites", Sprites);
    }
};

struct MouseSprite {
    durnhold::MouseButton Key = durnhold::MouseButton::Left;
    const engine::Sprite* Sprite = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("Key", Key);
        v("Sprite", Sprite);
    }
};

class MouseSpritesData : public BalanceObject {
public:
    DURN_ASSET(MouseSpritesData)

    std::vector<MouseSprite> Sprites;

    std::map<MouseButton, const engine::Sprite*> MouseSprites() const
    {
        std::map<MouseButton, const engine::Sprite*> sprites;
        for (const MouseSprite& entry : Sprites)
            sprites.emplace(entry.Key, entry.Sprite);
        return sprites;
    }

    template <class V>
    void Describe(V& v)
    {
        v("Sprites", Sprites);
    }
};

} // namespace durnhold
