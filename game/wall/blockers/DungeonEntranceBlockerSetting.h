#pragma once
// The designers' blocker put at a cave entrance where the Spider docked.
#include "engine/assets/Describable.h"
#include "engine/templates/Template.h"
#include "game/core/data/BalanceObject.h"

namespace engine::templates {
class Template;
}

namespace durnhold {

class DungeonEntranceBlockerSetting : public BalanceObject {
public:
    DURN_ASSET(DungeonEntranceBlockerSetting)

    engine::templates::Template* BlockerPrefab = nullptr; // copied plainly, nothing injected

    template <class V>
    void Describe(V& v)
    {
        v("BlockerPrefab", BlockerPrefab);
    }
};

} // namespace durnhold
