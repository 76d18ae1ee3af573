#pragma once
// Keeps its own rectangle at a width-to-height ratio: the width sets the height, the height sets the width,
// or it takes the largest rectangle inside its parent (fit) or the smallest around it (envelope), centred.
#include <array>
#include <string_view>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

} // namespace engine::ui

namespace engine::assets {
template <>
struct EnumNames<ui::AspectMode> {
    static constexpr std::array<std::string_view, 5> Names{"None", "WidthControlsHeight", "HeightControlsWidth", "FitInParent",
                                                           "EnvelopeParent"};
};
} // namespace engine::assets

namespace engine::ui {

class RectTransform;

class AspectRatioFitter final : public Component, public assets::Describable {
public:
    DURN_DESCRIBABLE(AspectRatioFitter)

    AspectMode Mode = AspectMode::None;
    float AspectRatio = 1.0f; // width over height, above 0

    Rect Fit(const Rect& rect, const Rect& parent, const RectTransform& own) const;

    template <class V>
    void Describe(V& v)
    {
        v("AspectMode", Mode);
        v("AspectRatio", AspectRatio);
        if constexpr (std::is_same_v<V, assets::FieldReader>)
            if (!(AspectRatio > 0.0f)) {
                v.Error(v.FieldPath("AspectRatio"), "must be above 0, 1 is used");
                AspectRatio = 1.0f;
            }
    }
};

} // namespace engine::ui
