#pragma once
// A game time per unit, for data that an asset shared by many enemies keeps about each of them (the last
// attack through an attack description, the start of a time target's interval). Keyed by the unit's engine
// handle, which is never reused, so a new enemy never inherits a dead one's entry. Clearing an entry keeps its
// slot, so an entry that comes and goes every few frames allocates nothing after its first time; ForgetUnit
// drops a unit from every table, for the roster when it removes the enemy. Main thread only.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace durnhold {

class IUnitEntity;

class UnitTimeTable {
public:
    UnitTimeTable();
    ~UnitTimeTable();
    UnitTimeTable(const UnitTimeTable&) = delete;
    UnitTimeTable& operator=(const UnitTimeTable&) = delete;

    // The unit's time (s), or null when it has none.
    const double* Find(const IUnitEntity& unit) const;
    void Set(const IUnitEntity& unit, double time);
    void Clear(const IUnitEntity& unit);
    // Units with a time.
    std::size_t Count() const;

    // Drops the unit's entry from every table there is.
    static void ForgetUnit(const IUnitEntity& unit);

private:
    struct Entry {
        double time = 0.0;
        bool set = false;
    };
    static std::uint64_t KeyOf(const IUnitEntity& unit);

    std::unordered_map<std::uint64_t, Entry> m_Entries;
    UnitTimeTable* m_Prev = nullptr;
    UnitTimeTable* m_Next = nullptr;
};

} // namespace durnhold
