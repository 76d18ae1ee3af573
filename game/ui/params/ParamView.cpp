/*
 * Fills a row by resolving its two paths on every Set, so nothing is cached between calls. Name
 * and value are handled separately: a broken path logs an error and the other half is still
 * written.
 */
#include "game/ui/params/ParamView.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {

std::string ParamView::FormatValue(float value)
{
    if (std::fmod(value, 1.0f) >= std::numeric_limits<float>::denorm_min()) {
        // Rounded here because fmt would print the exact tie 2.25 as "2.2"; 22.5 rounds away from
        // zero to 23 and gives "2.3". The fraction test saw the unrounded value, so 2.96 gives
        // "3.0", not "3".
        const double rounded = std::round(static_cast<double>(value) * 10.0) / 10.0;
        return fmt::format("{:.1f}", rounded);
    }
    const double rounded = std::round(static_cast<double>(value));
    // A value of -0.3 has a negative remainder, so it lands here and rounds to -0.0; swapping in
    // 0.0 prints "0" instead of "-0".
    return fmt::format("{:.0f}", rounded == 0.0 ? 0.0 : rounded);
}

void ParamView::Set(const TalentParameterTag* tag, float value)
{
    // A null tag leaves the bare prefix "UI/" as the term.
    engine::SceneObject* header = engine::ui::PersistentCall::Resolve(Owner(), Header);
    if (auto* text = header ? header->GetComponent<LocalizedCanvasText>() : nullptr)
        text->SetId(std::string(LocTable) + (tag ? tag->AssetName() : std::string()));
    else
        Log::e("ParamView on \"" + Owner().Name() + "\": field 'Header': no LocalizedCanvasText at \"" + Header + "\"");
    engine::SceneObject* valueObject = engine::ui::PersistentCall::Resolve(Owner(), Value);
    if (auto* label = valueObject ? valueObject->GetComponent<engine::ui::Label>() : nullptr)
        label->SetText(FormatValue(value));
    else
        Log::e("ParamView on \"" + Owner().Name() + "\": field 'Value': no label at \"" + Value + "\"");
}

} // namespace durnhold
