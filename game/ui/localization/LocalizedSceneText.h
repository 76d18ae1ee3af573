#pragma once
// A localized rich-text label placed in the scene (a label on a camera canvas among the scene's objects).
#include "engine/assets/Describable.h"
#include "game/ui/localization/LocalizedBehaviour.h"

namespace durnhold {

class LocalizedSceneText final : public LocalizedBehaviour, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(LocalizedSceneText)

    template <class V>
    void Describe(V& v)
    {
        DescribeLocalized(v);
    }
};

} // namespace durnhold
