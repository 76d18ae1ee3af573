#pragma once
// The named asset "ShopRelicsSettings": the relic shop's lines (each tier unlocked by a world relic, its plan),
// the relics that count as keys, and, for the run, the keys already handed out to cave branches, so a key is
// placed at most once among the live branches until its branch gives it back.
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "game/core/data/BalanceObject.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"

namespace durnhold {

class IShopRelicLine;

class ShopRelicsSettings : public BalanceObject {
public:
    DURN_ASSET(ShopRelicsSettings)

    std::vector<engine::assets::Asset*> ShopRelic; // the shop's lines (IShopRelicLine), in order
    std::vector<DraggingRelicDescription*> Keys;
    std::vector<DraggingRelicDescription*> ShopRelicForCheatsExcept;
    std::vector<const DraggingRelicDescription*> GettedKeys; // run time: keys handed out

    template <class V>
    void Describe(V& v)
    {
        v("ShopRelic", ShopRelic);
        v("Keys", Keys);
        v("ShopRelicForCheatsExcept", ShopRelicForCheatsExcept);
    }

    bool IsKey(const DraggingRelicDescription* relic) const;
    // The first key of relics not yet handed out, now handed out; false (and key none) without one.
    bool TryGetKeyOrDefault(const std::vector<DraggingRelicDescription*>& relics, const DraggingRelicDescription*& key);
    void RemoveGettingKey(const DraggingRelicDescription* key);
    // The first tier over the lines whose plan relic it is; none when no line has it.
    const engine::assets::Asset* GetShopRelic(const DraggingRelicDescription* relic) const;
    // The lowest tier's plan relic, up to the relic's own tier in the first line that has it, that the
    // profile has not found yet (its name is not among lockedGenerationRelics); none when all are found or
    // no line has it.
    const DraggingRelicDescription* GetNextOfType(const std::vector<std::string>& lockedGenerationRelics,
                                                  const DraggingRelicDescription* relic) const;

private:
    const IShopRelicLine* Line(size_t index) const;
};

} // namespace durnhold
