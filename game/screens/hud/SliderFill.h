#pragma once
// Draws a slider's value: a filled image on its object shows the slider's normalised value every late
// update (the HUD bars' sliders carry the value, the image shows it).
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/screens/ScreenRefs.h"

namespace engine::ui {
class Image;
class Slider;
} // namespace engine::ui

namespace durnhold {

class SliderFill final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SliderFill)

    PathRef<engine::ui::Slider> Slider; // empty: the slider on its own object
    PathRef<engine::ui::Image> Image;   // empty: the image on its own object

    template <class V>
    void Describe(V& v)
    {
        v("Slider", Slider.Path);
        v("Image", Image.Path);
    }

protected:
    void OnLateUpdate() override;
};

} // namespace durnhold
