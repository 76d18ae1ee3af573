#pragma once
// A game time per unit, for data that an asset shared by many enemies keeps about each of them (the last
// attack through an attack description, the start of a time target's interval). Keyed by the unit's engine
// handle, which is never reused, so a new enemy never inherits a dead one's entry. The entries sit in one flat
// list scanned linearly, so a unit's first entry takes a free slot left by a removed unit or made by ReserveUnits
// as the roster added the enemy; clearing an entry keeps its slot. ForgetUnit drops a unit from every table (of
// this kind and the others), for the roster when it removes the enemy. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/enemies/ai/UnitKeyedTable.h"

namespace durnhold {

class IUnitEntity;

class UnitTimeTable final : public UnitKeyedTable {
public:
    UnitTimeTable() = default;

    // The unit's time (s), or null when it has none.
    const double* Find(const IUnitEntity& unit) const;
    void Set(const IUnitEntity& unit, double time);
    void Clear(const IUnitEntity& unit);
    // Units with a time.
    std::size_t Count() const;

private:
    struct Entry {
        std::uint64_t key = 0;
        double time = 0.0;
        bool set = false;
    };
    void Forget(std::uint64_t key) override;
    void Reserve(std::size_t units) override { ReserveEntries(m_Entries, units); }
    const Entry* At(std::uint64_t key) const;

    std::vector<Entry> m_Entries;
};

} // namespace durnhold
