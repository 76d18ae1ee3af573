/*
 * Supplies the colour look for the button feedback base, whose SetSelect picks one of two colours
 * and passes it to SetGraphic.
 */
#pragma once
// Pointer feedback that changes the image's colour.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/animation/ButtonElementsAnimationBehaviourBase.h"

namespace durnhold {

class ButtonColorAnimationBehaviour final : public ButtonElementsAnimationBehaviourBase<engine::Color>, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ButtonColorAnimationBehaviour)

    template <class V>
    void Describe(V& v)
    {
        DescribeAnimation(v);
    }

protected:
    // Replaces the whole colour, alpha included, rather than tinting the current one.
    void SetGraphic(engine::ui::Image& image, const engine::Color& data) override { image.color = data; }
};

} // namespace durnhold
