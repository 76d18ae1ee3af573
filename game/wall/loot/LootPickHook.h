#pragma once
// How the wall hears that the vacuum took a loot item: the vacuum lives above the wall, so the composition
// tells the wall where a view's vacuum handle keeps its pick-up signal. Without a finder the wall knows no
// vacuum, and only the relic zones mark wow loot as picked.
#include "engine/core/Event.h"

namespace engine {
class SceneObject;
}

namespace durnhold {

class LootPickHook {
public:
    // The signal raised when the vacuum latches the view's object; none for a view without a handle.
    using Finder = engine::Event<>* (*)(engine::SceneObject& view);

    static void SetVacuumFinder(Finder finder) { s_Finder = finder; }
    static engine::Event<>* VacuumPicked(engine::SceneObject& view) { return s_Finder ? s_Finder(view) : nullptr; }

private:
    static inline Finder s_Finder = nullptr;
};

} // namespace durnhold
