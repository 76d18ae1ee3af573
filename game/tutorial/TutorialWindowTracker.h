#pragma once
// Placed on a window template so a tutorial can tell whether one part of the window shows: IsOpen is the
// watched object's own active flag (not its hierarchy's).
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"

namespace durnhold {

class TutorialWindowTracker final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TutorialWindowTracker)

    std::string Window; // path from this object to the watched one ("" is this object)

    bool IsOpen() const
    {
        const engine::SceneObject* watched = Window.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), Window);
        return watched && watched->ActiveSelf();
    }

    template <class V>
    void Describe(V& v)
    {
        v("Window", Window);
    }
};

} // namespace durnhold
