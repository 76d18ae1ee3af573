#pragma once
// An input sprite shown by the sprite renderer of its object.
#include "engine/render/SpriteRenderer.h"
#include "game/ui/prompts/AbstractInputSprite.h"

namespace durnhold {

class InputSpriteRenderer final : public AbstractInputSprite {
public:
    DURN_DESCRIBABLE(InputSpriteRenderer)

    template <class V>
    void Describe(V& v)
    {
        DescribeSprite(v);
    }

protected:
    void SetImage(const engine::Sprite* sprite) override
    {
        if (auto* renderer = Owner().GetComponent<engine::SpriteRenderer>())
            renderer->SetSprite(sprite);
    }
};

} // namespace durnhold
