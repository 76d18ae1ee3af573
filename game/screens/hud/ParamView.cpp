/*
 * Fills one parameter row; if the header or the value widget is missing, the other is still set.
 */
#include "game/screens/hud/ParamView.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "game/core/data/Tag.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {

std::string ParamView::FormatValue(float value)
{
    // fmod keeps the sign: 2.5 leaves 0.5 and prints 2.5, 3 leaves 0 and prints 3, -2.5 leaves
    // -0.5 and prints no decimal.
    const float remainder = std::fmod(value, 1.0f);
    if (remainder >= std::numeric_limits<float>::denorm_min())
        return fmt::format("{:.1f}", value);
    return fmt::format("{:.0f}", value);
}

void ParamView::Set(const TalentParameterTag* tag, float value)
{
    if (LocalizedCanvasText* header = Header.Get(Owner()))
        header->SetId(std::string(LocTable) + (tag ? tag->AssetName() : std::string()));
    if (engine::ui::Label* label = Value.Get(Owner()))
        label->SetText(FormatValue(value));
}

} // namespace durnhold
