#pragma once
// The dungeon scanner's designer data: the relic whose bought tier decides what it tells, the resource kinds
// it counts in display order, its result panel and the text term of each branch size.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/templates/Template.h"
#include "game/core/data/BalanceObject.h"
#include "game/spider/shop/ShopRelicElement.h"
#include "game/ui/localization/LocalizedString.h"
#include "game/wall/branches/DungeonSize.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace engine::assets {
template <>
struct EnumNames<durnhold::DungeonSize> {
    static constexpr std::array<std::string_view, 3> Names{"Small", "Medium", "Large"};
};
} // namespace engine::assets

namespace durnhold {

class DungeonScannerAbilityDescription : public BalanceObject {
public:
    DURN_ASSET(DungeonScannerAbilityDescription)

    struct LocDungeon {
        DungeonSize Size = DungeonSize::Small;
        LocalizedString String; // the size's text term

        template <class V>
        void Describe(V& v)
        {
            v("Size", Size);
            v("String", String);
        }
    };

    ShopRelicElement* Element = nullptr;                    // its id is the ability's id; its tier decides what is told
    std::vector<DraggingResourceDescription*> SuchResources; // counted, in display order
    const engine::templates::Template* ViewPrefab = nullptr; // a ScannerResultView
    float WindowLifeTime = 10.0f;                           // s; the panel's own business
    std::vector<LocDungeon> Locs;

    // The term of the first entry for the size; empty when none.
    const std::string& operator[](DungeonSize size) const
    {
        static const std::string none;
        for (const LocDungeon& loc : Locs)
            if (loc.Size == size)
                return loc.String.Term();
        return none;
    }

    const std::string& Id() const
    {
        static const std::string none;
        return Element ? Element->Id() : none;
    }

    template <class V>
    void Describe(V& v)
    {
        v("Element", Element);
        v("SuchResources", SuchResources);
        v("ViewPrefab", ViewPrefab);
        v("WindowLifeTime", WindowLifeTime);
        v("Locs", Locs);
    }
};

} // namespace durnhold
