/*
 * Stores pairs of mouse button and sprite as a balance asset and builds a lookup map from them on
 * request.
 */
#pragma once
// A sprite table by mouse button, for prompts drawn from button values instead of control paths.
#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/data/BalanceObject.h"
#include "game/input/prompts/InputKeys.h"

namespace durnhold {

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

    // Built anew at each call. For a button listed twice the first sprite stays, even a null one;
    // a button that is not listed has no entry, so look it up with find.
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
