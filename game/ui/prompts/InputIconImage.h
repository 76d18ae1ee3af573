#pragma once
// An action's icon on a canvas: the image of its object takes the icon and keeps its shape through an
// aspect-ratio fitter (found on the object or added on the first update); without an icon the image is hidden.
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/core/Object.h"
#include "game/ui/prompts/InputIcon.h"

namespace engine::ui {
class AspectRatioFitter;
class Image;
} // namespace engine::ui

namespace durnhold {

class InputIconImage final : public InputIcon {
public:
    DURN_DESCRIBABLE(InputIconImage)

    template <class V>
    void Describe(V& v)
    {
        DescribeIcon(v);
    }

    void UpdateButtonPrompt() override;
    bool ImageWasUpdatedOnce() const { return _imageWasUpdatedOnce; }
    engine::ui::Image* Image() const { return m_Image.Get(); }

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::ui::Image> m_Image;
    engine::Ref<engine::ui::AspectRatioFitter> m_AspectRatioFitter;
    bool _imageWasUpdatedOnce = false;
};

} // namespace durnhold
