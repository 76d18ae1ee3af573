#pragma once
// What every replicator kind shares: its name and icon in the construction window, the template of one built
// replicator, its building sound, the price of each build and the base limit per run. A relic unlocks the
// kind for the run (the relic gadgets' unlock flag).
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/hero/talents/RelicAbilityDescription.h"
#include "game/hero/talents/ResouceData.h"
#include "game/ui/localization/LocalizedString.h"

namespace durnhold {

class ReplicatorDescription : public RelicAbilityDescription {
public:
    DURN_ASSET(ReplicatorDescription)

    LocalizedString Name;                              // shown on its card and on the combine kind's credits
    const engine::Sprite* Icon = nullptr;              // its card's picture
    const engine::templates::Template* Prefab = nullptr; // one built replicator
    AudioClipContext BuildingSound;
    // Entry i prices a build when i of this kind stand already; the last entry prices every later build.
    std::vector<std::vector<ResouceData>> BuildCosts;
    int MaxReplicatorCount = 0; // builds per run before talents

    template <class V>
    void Describe(V& v)
    {
        RelicAbilityDescription::Describe(v);
        v("Name", Name);
        v("Icon", Icon);
        v("Prefab", Prefab);
        v("BuildingSound", BuildingSound);
        v("BuildCosts", BuildCosts);
        v("MaxReplicatorCount", MaxReplicatorCount);
    }
};

} // namespace durnhold
