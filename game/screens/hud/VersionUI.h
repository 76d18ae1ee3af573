#pragma once
// Shows the build's full version whenever it is enabled, "Unknown Version" without the version settings.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/screens/ScreenRefs.h"

namespace engine::ui {
class Label;
}

namespace durnhold {

class VersionUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(VersionUI)

    PathRef<engine::ui::Label> Version; // empty: the label on its own object

    template <class V>
    void Describe(V& v)
    {
        v("Version", Version.Path);
    }

protected:
    void OnEnabled() override;
};

} // namespace durnhold
