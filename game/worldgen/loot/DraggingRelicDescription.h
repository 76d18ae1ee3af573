#pragma once
// A relic lying in the wall (keys are relics too). What each flag grants is the relic code's business.
#include <string>

#include "engine/render/Sprite.h"
#include "game/core/achievements/Stat.h"

#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace durnhold {

class DraggingRelicDescription : public DraggingResourceDescription {
public:
    DURN_LOADED_ASSET(DraggingRelicDescription)

    std::string FoundTitle; // localization term of the relic window
    std::string FoundDesc;  // localization term of the relic window
    bool IsOnlyInProfile = false;
    bool IsTurret = false;
    bool IsScheme = false;
    bool IsBluePrint = false;
    const engine::Sprite* WowWindowSprite = nullptr; // the relic window's picture
    Stat* RelicFoundStat = nullptr;                  // counted when it is found
    // What it unlocks: an ability or a turret description of the higher floors, read there by type.
    engine::assets::Asset* Ability = nullptr;
    engine::assets::Asset* Turret = nullptr;

    template <class V>
    void Describe(V& v)
    {
        DraggingResourceDescription::Describe(v);
        v("FoundTitle", FoundTitle);
        v("FoundDesc", FoundDesc);
        v("IsOnlyInProfile", IsOnlyInProfile);
        v("IsTurret", IsTurret);
        v("IsScheme", IsScheme);
        v("IsBluePrint", IsBluePrint);
        v("WowWindowSprite", WowWindowSprite);
        v("RelicFoundStat", RelicFoundStat);
        v("Ability", Ability);
        v("Turret", Turret);
    }
};

} // namespace durnhold
