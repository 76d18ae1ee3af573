#pragma once
// A phone's own picture: when its object starts, the image takes the sprite.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace durnhold {

class SwitchSpriteOnMobile final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SwitchSpriteOnMobile)

    const engine::Sprite* sprite = nullptr;
    std::string image; // path from this object; empty: the image on it

    template <class V>
    void Describe(V& v)
    {
        v("sprite", sprite);
        v("image", image);
    }

protected:
    void OnStarted() override;
};

} // namespace durnhold
