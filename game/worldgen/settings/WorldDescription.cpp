/*
 * Checks the tiers as a set at load: one must span row 0, none may be null and no two may share a
 * row.
 */
#include "game/worldgen/settings/WorldDescription.h"

#include <algorithm>

#include "game/worldgen/settings/TierDescription.h"

namespace durnhold {

void WorldDescription::Loaded(engine::assets::FieldReader& reader)
{
    // The run starts in the tier whose rows strictly span row 0; without one it could never come up.
    if (std::none_of(Tiers.begin(), Tiers.end(), [](const TierDescription* t) { return t && t->Position.x < 0 && t->Position.y > 0; }))
        reader.Error("Tiers", "expected a tier whose rows span row 0 (lowest below 0, highest above 0), where the run starts");
    for (size_t i = 0; i < Tiers.size(); ++i) {
        if (!Tiers[i]) {
            reader.Error("Tiers[" + std::to_string(i) + "]", "expected a tier, got null");
            continue;
        }
        // Looking back at earlier tiers only tests each pair once; a null among them was reported
        // on its own turn.
        for (size_t j = 0; j < i; ++j) {
            if (!Tiers[j])
                continue;
            // Both ends are inclusive: rows 0 to 9 and 9 to 20 overlap, while 0 to 9 and 10 to 20
            // do not, since 10 <= 9 fails.
            const engine::Vec2Int a = Tiers[j]->Position, b = Tiers[i]->Position;
            if (a.x <= b.y && b.x <= a.y)
                reader.Error("Tiers[" + std::to_string(i) + "]", "expected rows apart from every other tier, but " +
                                                                      Tiers[i]->Name + " overlaps " + Tiers[j]->Name);
        }
    }
}

} // namespace durnhold
