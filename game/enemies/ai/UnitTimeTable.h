#pragma once
// A game time per unit, for data that an asset shared by many enemies keeps about each of them (the last
// attack through an attack description, the start of a time target's interval). Keyed by the unit's engine
// handle, which is never reused, so a new enemy never inherits a dead one's entry. Clearing an entry keeps its
// slot, so an entry that comes and goes every few frames allocates nothing after its first time; ForgetUnit
// drops a unit from every table (of this kind and the others), for the roster when it removes the enemy.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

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
        double time = 0.0;
        bool set = false;
    };
    void Forget(std::uint64_t key) override { m_Entries.erase(key); }

    std::unordered_map<std::uint64_t, Entry> m_Entries;
};

} // namespace durnhold
