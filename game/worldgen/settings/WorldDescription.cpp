#include "game/worldgen/settings/WorldDescription.h"

#include "game/worldgen/settings/TierDescription.h"

namespace durnhold {

void WorldDescription::Loaded(engine::assets::FieldReader& reader)
{
    for (size_t i = 0; i < Tiers.size(); ++i) {
        if (!Tiers[i]) {
            reader.Error("Tiers[" + std::to_string(i) + "]", "expected a tier, got null");
            continue;
        }
        for (size_t j = 0; j < i; ++j) {
            if (!Tiers[j])
                continue;
            const engine::Vec2Int a = Tiers[j]->Position, b = Tiers[i]->Position;
            if (a.x <= b.y && b.x <= a.y)
                reader.Error("Tiers[" + std::to_string(i) + "]", "expected rows apart from every other tier, but " +
                                                                      Tiers[i]->Name + " overlaps " + Tiers[j]->Name);
        }
    }
}

} // namespace durnhold
