#pragma once
// The porting layer's diagnostics: one per scene, under the porting root; its input lines are written only
// while `input` is set (off in the shipped scene).
#include <string_view>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/core/singletons/SingletonBehaviour.h"

namespace durnhold {

class PortingLogs final : public SingletonBehaviour<PortingLogs>, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(PortingLogs)

    bool input = false;

    // Through the instance (made on an object of its own when the scene has none).
    static void LogDebug_Input(std::string_view message);

    template <class V>
    void Describe(V& v)
    {
        v("input", input);
    }

protected:
    bool DestroyOnLoad() const override { return true; }
};

} // namespace durnhold
