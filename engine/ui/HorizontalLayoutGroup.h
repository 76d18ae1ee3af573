/*
 * Passes false as the base's vertical flag to get a row; arranging and measuring are inherited,
 * and Describe forwards to the base's fields.
 */
#pragma once
// Children in a row, left to right.
#include "engine/assets/Describable.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup, public assets::Describable {
public:
    DURN_DESCRIBABLE(HorizontalLayoutGroup)

    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}

    template <class V>
    void Describe(V& v)
    {
        DescribeAxisGroup(v);
    }
};

} // namespace engine::ui
