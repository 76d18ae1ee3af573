#pragma once
// An input sprite shown by the UI image of its object.
#include "engine/ui/Image.h"
#include "engine/core/Object.h"
#include "game/ui/prompts/AbstractInputSprite.h"

namespace engine::ui {
class Image;
}

namespace durnhold {

class InputImage final : public AbstractInputSprite {
public:
    DURN_DESCRIBABLE(InputImage)

    template <class V>
    void Describe(V& v)
    {
        DescribeSprite(v);
    }

protected:
    void SetImage(const engine::Sprite* sprite) override;

private:
    engine::Ref<engine::ui::Image> m_Image;
};

} // namespace durnhold
