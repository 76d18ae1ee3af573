#pragma once
// A sprite table by key, for prompts drawn from key values instead of control paths.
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

} // namespace durnhold
