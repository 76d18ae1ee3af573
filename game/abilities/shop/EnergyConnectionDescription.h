#pragma once
// The energy connection's designer data: the relic whose bought tier powers it, the keys of its range and of
// the hero's bonuses, the link drawn between machine and hero and the sound while the hero is in range.
#include <string>

#include "engine/templates/Template.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/data/BalanceObject.h"
#include "game/core/data/Tag.h"
#include "game/spider/shop/ShopRelicElement.h"

namespace durnhold {

class EnergyConnectionDescription : public BalanceObject {
public:
    DURN_ASSET(EnergyConnectionDescription)

    ShopRelicElement* Relic = nullptr;                       // its id is the ability's id
    TalentParameterTag* DistanceTag = nullptr;               // range, world units
    TalentParameterTag* SpeedTag = nullptr;                  // added to the hero's moving-speed modifier
    TalentParameterTag* ForceTag = nullptr;                  // added (truncated toward zero) to the drill's damage modifier
    const engine::templates::Template* LinkPrefab = nullptr; // a LinkView
    AudioClipContext IdleAudioClip;

    const std::string& Id() const
    {
        static const std::string none;
        return Relic ? Relic->Id() : none;
    }

    template <class V>
    void Describe(V& v)
    {
        v("Relic", Relic);
        v("DistanceTag", DistanceTag);
        v("SpeedTag", SpeedTag);
        v("ForceTag", ForceTag);
        v("LinkPrefab", LinkPrefab);
        v("IdleAudioClip", IdleAudioClip);
    }
};

} // namespace durnhold
