#pragma once
// One talent of the tree: what the player sees, what it costs, and the parameters it adds to every part that
// takes it. Designer data, never changed at run time.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/data/BalanceObject.h"
#include "game/hero/talents/ParamData.h"
#include "game/hero/talents/ResouceData.h"

namespace durnhold {

class TalentDescription : public BalanceObject {
public:
    DURN_ASSET(TalentDescription)

    std::string NameKey;                   // localization term of its name
    std::string DescriptionKey;            // localization term of its description
    engine::Sprite* Icon = nullptr;
    bool IsLocked = true;                  // buyable only once a bought talent lists it in its Unlocks
    bool IsConsumable = false;             // applied on every purchase, never recorded as bought
    bool IsSecret = false;                 // a scheme talent: hidden until a scheme relic reveals it
    bool NotCanBuyIfSpiderHealthMax = false; // the purchase screen refuses it while the Spider's hull is full
    std::vector<ResouceData> Cost;
    std::vector<ParamData> Params;         // added, in this order, to every container that takes it

    template <class V>
    void Describe(V& v)
    {
        v("NameKey", NameKey);
        v("DescriptionKey", DescriptionKey);
        v("Icon", Icon);
        v("IsLocked", IsLocked);
        v("IsConsumable", IsConsumable);
        v("IsSecret", IsSecret);
        v("NotCanBuyIfSpiderHealthMax", NotCanBuyIfSpiderHealthMax);
        v("Cost", Cost);
        v("Params", Params);
    }
};

} // namespace durnhold
