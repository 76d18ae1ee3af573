#pragma once
// A localized plain label; SetId shows a new term at once.
#include <string>

#include "engine/assets/Describable.h"
#include "game/ui/localization/LocalizedBehaviour.h"

namespace durnhold {

class LocalizedText final : public LocalizedBehaviour, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(LocalizedText)

    void SetId(const std::string& id)
    {
        Id = id;
        OnLocalize(true);
    }

    template <class V>
    void Describe(V& v)
    {
        DescribeLocalized(v);
    }
};

} // namespace durnhold
