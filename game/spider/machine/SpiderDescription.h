#pragma once
// The Spider's settings: its template, hull, walking speed, docking ranges, the relics that give it bonuses
// and the talents it takes. The wall reads the template and the spawn range through ISpiderDescription.
#include <string>
#include <vector>

#include "engine/render/AnimationCurve.h"
#include "engine/templates/Template.h"
#include "game/core/achievements/Stat.h"
#include "game/core/data/Tag.h"
#include "game/hero/talents/AbilityDescription.h"
#include "game/spider/shop/ShopRelicElement.h"
#include "game/wall/ISpiderEntity.h"

namespace durnhold {


class SpiderDescription : public AbilityDescription, public ISpiderDescription {
public:
    DURN_ASSET(SpiderDescription)

    engine::templates::Template* PrefabTemplate = nullptr; // "Prefab": the machine's scene object
    TalentParameterTag* HealTag = nullptr;                 // talent: heal by a fraction of the hull's maximum
    TalentParameterTag* HealingPowerTag = nullptr;         // talent: adds to the healing modifier
    TalentParameterTag* HealthTag = nullptr;               // talent and relic: adds hull health
    TalentParameterTag* SpeedTag = nullptr;                // relic: adds walking speed
    TalentParameterTag* Distance = nullptr;                // relic: adds cells to the docking drill
    TalentParameterTag* Time = nullptr;                    // relic: adds seconds to the docking drill
    TalentParameterTag* Damage = nullptr;                  // relic: damage to large enemies at each step
    TalentParameterTag* Armor = nullptr;                   // relic: the shield's maximum
    MobSizeTag* LargeMob = nullptr;                        // enemies of this size block the machine
    MobSizeTag* SmallMob = nullptr;                        // enemies of this size are crushed
    std::string Name = "Spider";                           // as a health receiver and transmitter
    float Health = 100.0f;                                 // hull maximum before bonuses
    float MoveSpeed = 5.0f;                                // world units per s
    engine::AnimationCurve SpeedCurve;                     // walking speed -> walking animation speed
    float SpawnRangeValue = 5.0f;                          // "SpawnRange": units below the first entrance
    float DockingRange = 2.0f;                             // multiple of the walking speed
    float DockingRangeInstant = 0.1f;                      // units: docking needs no approach within it
    std::vector<ShopRelicElement*> Relics;                 // relics whose tiers give the machine bonuses
    ShopRelicElement* FasterMovingRelic = nullptr;         // its tier above 2 enables the fast walk
    engine::templates::Template* DashLink = nullptr;       // the link from the dash-down hook to the machine
    engine::templates::Template* HookPrefab = nullptr;     // the dash-down hook; none: a dash down hangs none
    Stat* StatDefeat = nullptr;                            // raised when the machine is destroyed

    const engine::templates::Template* Prefab() const override { return PrefabTemplate; }
    float SpawnRange() const override { return SpawnRangeValue; }

    template <class V>
    void Describe(V& v)
    {
        AbilityDescription::Describe(v);
        v("Prefab", PrefabTemplate);
        v("HealTag", HealTag);
        v("HealingPowerTag", HealingPowerTag);
        v("HealthTag", HealthTag);
        v("SpeedTag", SpeedTag);
        v("Distance", Distance);
        v("Time", Time);
        v("Damage", Damage);
        v("Armor", Armor);
        v("LargeMob", LargeMob);
        v("SmallMob", SmallMob);
        v("Name", Name);
        v("Health", Health);
        v("MoveSpeed", MoveSpeed);
        v("SpeedCurve", SpeedCurve);
        v("SpawnRange", SpawnRangeValue);
        v("DockingRange", DockingRange);
        v("DockingRangeInstant", DockingRangeInstant);
        v("Relics", Relics);
        v("FasterMovingRelic", FasterMovingRelic);
        v("DashLink", DashLink);
        v("HookPrefab", HookPrefab);
        v("StatDefeat", StatDefeat);
    }
};

} // namespace durnhold
