/*
 * Adds no layout code of its own: the constructor passes true to the shared base, and Describe
 * leaves the fields to the base's DescribeAxisGroup.
 */
#pragma once
// Children in a column, top to bottom.
#include "engine/assets/Describable.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup, public assets::Describable {
public:
    DURN_DESCRIBABLE(VerticalLayoutGroup)

    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}

    template <class V>
    void Describe(V& v)
    {
        DescribeAxisGroup(v);
    }
};

} // namespace engine::ui
