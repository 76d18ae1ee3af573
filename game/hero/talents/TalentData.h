#pragma once
// One talent's place in its branch: where its icon sits and which talents buying it makes available.
#include <vector>

#include "engine/core/Math.h"
#include "game/hero/talents/TalentDescription.h"

namespace durnhold {

struct TalentData {
    TalentDescription* Talent = nullptr;
    engine::Vec2Int Position;                // x: column within its row; y: row, 0 counts as bought once the branch opens
    std::vector<TalentDescription*> Unlocks; // available once this one is bought
    std::vector<TalentDescription*> Locks;   // nothing reads it

    template <class V>
    void Describe(V& v)
    {
        v("Talent", Talent);
        v("Position", Position);
        v("Unlocks", Unlocks);
        v("Locks", Locks);
    }
};

} // namespace durnhold
