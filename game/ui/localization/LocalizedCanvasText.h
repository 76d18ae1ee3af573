#pragma once
// A localized rich-text label on a canvas: the one the game's windows use. SetId shows a new term at once;
// OnLocalized is raised after every write.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/core/Event.h"
#include "game/ui/localization/LocalizedBehaviour.h"

namespace durnhold {

class LocalizedCanvasText final : public LocalizedBehaviour, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(LocalizedCanvasText)

    engine::Event<> OnLocalized;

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

protected:
    void OnWritten() override
    {
        if (!OnLocalized.Empty())
            OnLocalized.Raise();
    }
};

} // namespace durnhold
