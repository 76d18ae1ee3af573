/*
 * Copies the slider's normalised value to the image's fill, and does nothing while either one is
 * missing.
 */
#include "game/screens/hud/SliderFill.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace durnhold {

void SliderFill::OnLateUpdate()
{
    engine::ui::Slider* slider = Slider.Get(Owner(), true);
    engine::ui::Image* image = Image.Get(Owner(), true);
    if (slider && image)
        image->SetFillAmount(slider->NormalizedValue());
}

} // namespace durnhold
