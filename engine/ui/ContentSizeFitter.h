#pragma once
// Sizes its own rectangle to what its content asks for, axis by axis: unconstrained (its own size stays),
// the minimum or the preferred size of the layout group or graphics on the same object. The rectangle grows
// and shrinks around its pivot.
#include <array>
#include <string_view>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

} // namespace engine::ui

namespace engine::assets {
template <>
struct EnumNames<ui::FitMode> {
    static constexpr std::array<std::string_view, 3> Names{"Unconstrained", "MinSize", "PreferredSize"};
};
} // namespace engine::assets

namespace engine::ui {

class RectTransform;

class ContentSizeFitter final : public Component, public assets::Describable {
public:
    DURN_DESCRIBABLE(ContentSizeFitter)

    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    // The rectangle after fitting, for the rectangle its fields gave.
    Rect Fit(const Rect& rect, const RectTransform& own) const;

    template <class V>
    void Describe(V& v)
    {
        v("HorizontalFit", HorizontalFit);
        v("VerticalFit", VerticalFit);
    }
};

} // namespace engine::ui
