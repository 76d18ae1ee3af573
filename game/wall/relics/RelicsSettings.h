#pragma once
// The named asset "RelicsSettings": which relics unlock abilities, turrets and replicators (each with its
// keyboard key), the key relics, the scheme with its chance, and the blueprint a relic placeholder shows
// until the machine docks at its branch.
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "game/core/data/BalanceObject.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"

namespace durnhold {

class RelicsSettings : public BalanceObject {
public:
    DURN_ASSET(RelicsSettings)

    struct RelicKey {
        DraggingRelicDescription* Relic = nullptr;
        std::string Key; // the keyboard key's name

        template <class V>
        void Describe(V& v)
        {
            v("Relic", Relic);
            v("Key", Key);
        }
    };

    std::vector<RelicKey> Abilities;
    std::vector<RelicKey> Turrets;
    std::vector<RelicKey> Replicators;
    std::vector<DraggingRelicDescription*> Keys;
    DraggingRelicDescription* Scheme = nullptr;
    float SchemeChance = 0.2f; // 0..1
    DraggingRelicDescription* BluePrint = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("Abilities", Abilities);
        v("Turrets", Turrets);
        v("Replicators", Replicators);
        v("Keys", Keys);
        v("Scheme", Scheme);
        v("SchemeChance", SchemeChance);
        v("BluePrint", BluePrint);
    }
};

} // namespace durnhold
