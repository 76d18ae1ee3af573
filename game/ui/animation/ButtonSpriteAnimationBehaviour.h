/*
 * Adapts the shared button animation to sprites: the base works with sprite pointers as its data,
 * the override hands one to the image, and the description forwards to the base, since this class
 * adds no fields.
 */
#pragma once
// Pointer feedback that changes the image's sprite.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/Sprite.h"
#include "game/ui/animation/ButtonElementsAnimationBehaviourBase.h"

namespace durnhold {

class ButtonSpriteAnimationBehaviour final : public ButtonElementsAnimationBehaviourBase<const engine::Sprite*>, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ButtonSpriteAnimationBehaviour)

    template <class V>
    void Describe(V& v)
    {
        DescribeAnimation(v);
    }

protected:
    void SetGraphic(engine::ui::Image& image, const engine::Sprite* const& data) override { image.SetSprite(data); }
};

} // namespace durnhold
