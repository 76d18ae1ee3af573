#pragma once
// Marks the root object of the porting layer ("[KORVENHALD] Porting"): one for the process, kept across scene
// loads, so the platform hooks below it live as long as the game.
#include "engine/assets/Describable.h"
#include "game/core/singletons/SingletonBehaviour.h"

namespace durnhold {

class PortingRoot final : public SingletonBehaviour<PortingRoot>, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(PortingRoot)

    static constexpr const char* ObjectName = "[KORVENHALD] Porting";

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
