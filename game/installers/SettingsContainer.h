/*
 * Gathers pointers to a run's separate settings objects in one asset, so an installer needs a
 * single reference to reach them all. Describe pairs each pointer with a text key for a visitor,
 * and SettingsInstaller binds the pointers by type, except the clock's. Every pointer starts null
 * and may stay null: SettingsInstaller then binds an empty object in its place or, for the last
 * two, nothing.
 */
#pragma once
// The run's master settings; the installers inject its members one by one. It names the settings of every
// subsystem, so it lives with the composition, above them.
#include "game/core/data/BalanceObject.h"
#include "game/core/difficulty/DifficultyContainer.h"
#include "game/core/time/TimeSettings.h"
#include "game/core/weather/WeatherSetting.h"
#include "game/hero/PlayerDescription.h"
#include "game/hero/talents/TalentTreeDescription.h"
#include "game/wall/blockers/DungeonEntranceBlockerSetting.h"
#include "game/input/cursor/CursorSettings.h"
#include "game/spider/machine/SpiderDescription.h"
#include "game/spider/turrets/TurretSettings.h"
#include "game/worldgen/settings/WorldDescription.h"
#include "game/abilities/replicators/ReplicatorAbilityDescription.h"
#include "game/worldgen/loot/ResourceSettings.h"

namespace durnhold {

class SettingsContainer : public BalanceObject {
public:
    DURN_ASSET(SettingsContainer)

    durnhold::PlayerDescription* PlayerDescription = nullptr;
    TimeSettings* TimeSettingsAsset = nullptr; // "TimeSettings"
    WorldDescription* World = nullptr;
    // The durnhold:: prefix is needed because the member has its type's own name, which hides the
    // type inside the class; World and TimeSettingsAsset differ from their types and do without
    // it.
    durnhold::TalentTreeDescription* TalentTreeDescription = nullptr;
    durnhold::DifficultyContainer* DifficultyContainer = nullptr;
    durnhold::WeatherSetting* WeatherSetting = nullptr;
    durnhold::DungeonEntranceBlockerSetting* DungeonEntranceBlockerSetting = nullptr;
    durnhold::CursorSettings* CursorSettings = nullptr;
    durnhold::SpiderDescription* SpiderDescription = nullptr;
    durnhold::TurretSettings* TurretSettings = nullptr;
    durnhold::ReplicatorAbilityDescription* ReplicatorAbilityDescription = nullptr;
    durnhold::ResourceSettings* ResourceSettings = nullptr;

    // SettingsInstaller repeats these keys as literals in its messages, so a key renamed here must
    // change there too.
    template <class V>
    void Describe(V& v)
    {
        v("PlayerDescription", PlayerDescription);
        v("TimeSettings", TimeSettingsAsset);
        v("World", World);
        v("TalentTreeDescription", TalentTreeDescription);
        v("DifficultyContainer", DifficultyContainer);
        v("WeatherSetting", WeatherSetting);
        v("DungeonEntranceBlockerSetting", DungeonEntranceBlockerSetting);
        v("CursorSettings", CursorSettings);
        v("SpiderDescription", SpiderDescription);
        v("TurretSettings", TurretSettings);
        v("ReplicatorAbilityDescription", ReplicatorAbilityDescription);
        v("ResourceSettings", ResourceSettings);
    }
};

} // namespace durnhold
